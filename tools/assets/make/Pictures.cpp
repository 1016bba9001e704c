/*
 * Plans one image file for each picture entry, or one for each state of a button. `planSection`
 * expands the entry, splits its path into stem and extension, and lets `changesFor` supply what a
 * state changes in the recipe shared by all of them. The two sections differ only in the folder
 * they write to.
 */
#include "tools/assets/Plan.h"
#include "tools/assets/art/Layer.h"
#include "tools/assets/make/Makers.h"

#include <fmt/format.h>

namespace qm::assets {
namespace {

constexpr double kPressedBrightness = 0.8;

void addPicture(Plan& plan, const std::string& file, const Recipe& recipe) {
    // The format is settled from the file name while planning and captured by value, because the
    // job outlives this call.
    plan.add({{file}, recipe, [jpeg = file.ends_with(".jpg")](const Recipe& picture) {
                  const Canvas canvas = drawPicture(picture);
                  return std::vector{jpeg ? canvas.jpeg() : canvas.png()};
              }});
}

/// What sets a button's state apart from the entry as written.
Recipe changesFor(char state, const Recipe& recipe) {
    if (std::string_view("nsd").find(state) == std::string_view::npos)
        recipe.fail("`states` takes the letters n, s and d");
    // Changes written in the entry replace the built-in ones altogether: a button with its own `s`
    // is not darkened as well unless it says so.
    if (Recipe own = recipe[std::string(1, state)]; own.present())
        return own;
    if (state == 's')
        return Recipe().with("brightness", kPressedBrightness);
    return state == 'd' ? Recipe().with("grey", Recipe::boolean(true)) : Recipe();
}

void planSection(Plan& plan, std::string_view section, const std::string& root) {
    plan.visit(section, [&](const std::string& path, const Recipe& entry, const Recipe& variables) {
        const Recipe recipe = plan.content().expand(entry, variables);
        const bool named = path.ends_with(".png") || path.ends_with(".jpg");
        // Both extensions have four characters. With the states "ns", "ui/ok.jpg" becomes
        // "ui/ok_n.jpg" and "ui/ok_s.jpg"; a path without an extension gets ".png".
        const std::string stem = root + path.substr(0, path.size() - (named ? 4 : 0));
        const std::string extension = named ? path.substr(path.size() - 4) : ".png";
        // The keys that steer the states are taken out, so they do not end up in the recipe that
        // is drawn.
        const Recipe common = recipe.without({"states", "n", "s", "d"});
        if (!recipe["states"].present())
            addPicture(plan, stem + extension, common);
        for (const char state : recipe["states"].text(""))
            addPicture(plan, fmt::format("{}_{}{}", stem, state, extension), common.with(changesFor(state, recipe)));
    });
}

} // namespace

void planPictures(Plan& plan) {
    planSection(plan, "picture", Plan::kResources);
    planSection(plan, "servedPicture", Plan::kServerData + "http/");
}

} // namespace qm::assets
