/*
 * Turns each `particles` entry into an XML description of a particle system and the texture its
 * particles use. `planParticles` expands the entry and adds the job; `makeParticles` copies the
 * plain settings, brings ranges and colors into a fixed shape, and draws the picture.
 */
#include "tools/assets/Plan.h"
#include "tools/assets/art/Layer.h"
#include "tools/assets/make/Atlas.h"
#include "tools/assets/make/Makers.h"
#include "tools/assets/make/Xml.h"

#include <cmath>

namespace qm::assets {
namespace {

Recipe spreadOf(const Recipe& property) {
    // A list gives the value and its spread, so [3, 1] becomes value 3 and spread 1. A plain
    // number has a spread of 0, and an absent property is 0 with no spread.
    const Point pair = property.isList() ? pointOf(property) : Point{property.number(0), 0};
    return Recipe().with("value", pair.x).with("spread", pair.y);
}

Recipe channelsOf(const Rgba& color) {
    // Brings a channel from the range 0 to 1 to whole steps up to 255: 0.5 becomes 127.5 and
    // rounds to 128.
    const auto byte = [](double channel) { return std::round(channel * 255); };
    return Recipe().with("r", byte(color.r)).with("g", byte(color.g)).with("b", byte(color.b)).with("a", byte(color.a));
}

std::vector<std::string> makeParticles(const std::string& stem, const Recipe& recipe) {
    const Point gravity = pointOf(recipe["gravity"], {});
    Recipe system = Recipe()
                        .with("texture", stem + ".png")
                        .with("count", recipe["count"].integer())
                        .with("duration", recipe["duration"].number(0))
                        .with("additive", Recipe::boolean(recipe["additive"].flag()))
                        .with("gravityX", gravity.x)
                        .with("gravityY", gravity.y);
    // Every property is written even when the recipe leaves it out, so the description has the
    // same fields for each system.
    for (const char* property : {"life", "x", "y", "angle", "speed", "spin", "startSize", "endSize"})
        system = system.with(property, spreadOf(recipe[property]));
    for (const char* property : {"startColor", "endColor"})
        system = system.with(property, channelsOf(colorOf(recipe[property], "white")));
    const Canvas texture = drawPicture(recipe["picture"]);
    // Has to follow the drawing, which reads the fields inside `picture`; earlier, they would
    // still count as unread.
    recipe.requireAllRead();
    return {toXml("particles", system), texture.png()};
}

} // namespace

void planParticles(Plan& plan) {
    plan.visit("particles", [&](const std::string& path, const Recipe& entry, const Recipe& variables) {
        const std::string key = Plan::kResources + path;
        plan.add({{key + ".plist", key + ".png"},
                  plan.content().expand(entry, variables),
                  std::bind_front(makeParticles, stemOf(path))});
    });
}

} // namespace qm::assets
