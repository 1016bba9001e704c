/*
 * Checks what spans several rows: that an advancement leads to the next grade of the same hero,
 * and that no equipment needs itself through its materials. `checkRecipes` walks the materials
 * depth first from each piece and shares `path` and `sound` between the walks, so a finished piece
 * is not walked again.
 */
#include "tools/assets/checks/Checks.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace qm::assets {
namespace {

using Rows = std::map<int, Recipe>;

/// `path` holds the pieces that are waiting for this one; `sound` those already known to be makeable.
void followRecipe(const Rows& pieces, int id, std::vector<int>& path, std::set<int>& sound) {
    if (sound.contains(id) || !pieces.contains(id))
        return;
    const Recipe& piece = pieces.at(id);
    // This has to precede the push below, or each piece would find itself. If 1 needs 2 and 2
    // needs 1, the walk comes back to 1 with the path 1, 2 and reports "1 needs 2 needs 1".
    if (std::ranges::count(path, id) > 0)
        piece.fail(fmt::format("equipment is made from itself: {} needs {}", fmt::join(path, " needs "), id));
    path.push_back(id);
    for (const std::vector<int>& material : groupsOf(piece["material"])) {
        // The size is tested first because a group may hold a single number: "7" and "7,0" both
        // fail, "7,1" passes.
        if (material.size() != 2 || material[1] < 1)
            piece.fail(fmt::format("each material of equipment {} needs a count", id));
        followRecipe(pieces, material[0], path, sound);
    }
    path.pop_back();
    // Only here are all materials known to be free of loops; marking the piece before the walk
    // would hide a loop through it.
    sound.insert(id);
}

} // namespace

void checkGrades(Plan& plan) {
    const Rows cards = rowsById(plan, "tbl_b_card");
    for (const auto& [id, advancement] : rowsById(plan, "tbl_b_broken")) {
        const int nextId = advancement["toCardId"].integer(0);
        if (!cards.contains(id) || !cards.contains(nextId))
            continue;
        const Recipe& card = cards.at(id);
        const Recipe& next = cards.at(nextId);
        if (next["type"].integer() != card["type"].integer() + 1)
            advancement.fail(fmt::format("card {} advances to {}, which is not the next grade", id, nextId));
        if (next["cardMark"].text() != card["cardMark"].text())
            advancement.fail(fmt::format("card {} advances to {}, which is another hero", id, nextId));
    }
}

void checkRecipes(Plan& plan) {
    const Rows pieces = rowsById(plan, "tbl_b_equipment");
    std::vector<int> path;
    std::set<int> sound;
    for (const auto& [id, piece] : pieces)
        followRecipe(pieces, id, path, sound);
}

} // namespace qm::assets
