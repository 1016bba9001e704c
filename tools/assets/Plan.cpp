/*
 * Turns the content into a list of jobs. The constructor runs a planner for each kind, which can
 * walk its entries with `visit` and hand in jobs with `add`, and runs the checks last, when the
 * recipes are all in place. Failures inside `visit` are collected as problems instead of ending
 * the plan.
 */
#include "tools/assets/Plan.h"

#include "tools/assets/checks/Checks.h"
#include "tools/assets/make/Makers.h"
#include "tools/assets/recipe/Formula.h"

#include <fmt/format.h>

namespace qm::assets {
namespace {

std::string pathOf(const std::string& folder, const Recipe& name) {
    // An absolute name would replace the folder, and enough ".." would climb out of it: "a/" with
    // "../../x" becomes "../x", which is refused.
    const std::filesystem::path path = (std::filesystem::path(folder) / name.text()).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..")
        name.fail("the path leaves the asset root");
    return path.generic_string();
}

} // namespace

void Problems::guard(std::string_view subject, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        errors.push_back(fmt::format("{} (in {})", error.what(), subject));
    }
}

Plan::Plan(const Content& content) : content_(content) {
    // The slowest kinds come first, so that no core is left waiting for them at the end.
    for (auto* planKind :
         {planSounds, planSkeletons, planSheets, planPictures, planFonts, planParticles, planTexts, planData})
        planKind(*this);
    runChecks(*this);
}

void Plan::visit(std::string_view section, const Visitor& visitor) {
    for (const auto& folder : content_.section(section)) {
        problems_.guard(folder.key, [&] {
            for (const auto& entry : folder.value.members()) {
                // A failure here ends this entry, with the rest of its family, but not the folder.
                problems_.guard(entry.key, [&] {
                    for (const Recipe& variables : content_.family(entry.value)) {
                        const Recipe name = interpolate(Recipe(entry.key).at(entry.value), variables);
                        visitor(pathOf(folder.key, name), entry.value, variables);
                    }
                });
            }
        });
    }
}

// One file that is already planned drops the whole job, so that no two jobs write the same file.
// An equal recipe is dropped silently, a different one with a warning.
void Plan::add(Job job) {
    for (const std::string& file : job.files) {
        const Recipe first = recipeOf(file);
        if (!first.present())
            continue;
        if (first.json() != job.recipe.json())
            problems_.warnings.push_back(fmt::format("{}: {} is also at {}", job.recipe.where(), file, first.where()));
        return;
    }
    for (const std::string& file : job.files)
        recipes_.emplace(file, job.recipe);
    jobs_.push_back(std::move(job));
}

Recipe Plan::recipeOf(const std::string& file) const {
    const auto found = recipes_.find(file);
    return found == recipes_.end() ? Recipe() : found->second;
}

} // namespace qm::assets
