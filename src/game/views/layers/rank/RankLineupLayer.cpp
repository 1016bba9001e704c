/*
 * Turns a list of card ids into standing, animated figures in up to five fixed spots.
 * refreshLineup stores the ids and starts a short timer, scheLineup clears the old figures and
 * loads the files, and addFigures places the new ones. The timer and the load hang on rebuild_,
 * which each refresh replaces.
 */
#include "game/views/layers/rank/RankLineupLayer.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/BattleFiles.h"
#include "platform/engine/animation/Skeleton.h"
#include "rules/tables/StaticData.h"

#include <algorithm>

namespace qm {
namespace {

struct Spot {
    Vec2 place;
    int z;
};

// Three behind and two in front, from the right, below the strip's place; the front row is drawn over the back.
constexpr Spot kSpotPlaces[RankLineupLayer::kSpots] = {
    {{145, -70}, 0}, {{75, -165}, 1}, {{5, -70}, 0}, {{-65, -165}, 1}, {{-135, -70}, 0}};
/// As large as the fighters of a battle.
constexpr double kFigureScale = 0.55;
constexpr double kRebuildDelay = 0.2;
constexpr int kSpinnerZ = 10;

// Unknown ids are skipped and do not use up a spot. The cut at five comes before the sort, so a
// sixth known card is dropped even if its position is the lowest; equal positions keep the given
// order.
std::vector<const CardRow*> rowsInOrder(const std::vector<int>& cardIds) {
    std::vector<const CardRow*> rows;
    for (int id : cardIds) {
        if (const CardRow* row = staticData().CardData.find(id); row && rows.size() < RankLineupLayer::kSpots)
            rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, &CardRow::position);
    return rows;
}

} // namespace

RankLineupLayer::RankLineupLayer() {
    heroViews_ = add();
}

void RankLineupLayer::refreshLineup(std::vector<int> cardIds) {
    cards_ = std::move(cardIds);
    // The old figures, or a spinner already turning, stay until scheLineup runs 0.2 later.
    removeNode(rebuild_);
    rebuild_ = add();
    scheduler::performWithDelayGlobal(
        *rebuild_, [this] { scheLineup(); }, kRebuildDelay);
}

void RankLineupLayer::scheLineup() {
    removeNode(spinner_);
    heroViews_->removeAllChildren();
    const std::vector<const CardRow*> rows = rowsInOrder(cards_);
    // An empty line-up has nothing to wait for.
    if (rows.empty())
        return;
    spinner_ = ui::createSpinner({.scale = 0.8, .parent = this, .z = kSpinnerZ});
    ArmatureManager::Entries files;
    for (const CardRow* row : rows)
        files.push_back({kFigureFolder, std::to_string(row->image)});
    ArmatureManager::fun_Instance().fun_AsyncParseArmatureFiles(files, Keep::Temporary, *rebuild_,
                                                                [this] { addFigures(); });
}

void RankLineupLayer::addFigures() {
    removeNode(spinner_);
    // Gives the same rows that were loaded, since a change of cards_ also replaces rebuild_.
    const std::vector<const CardRow*> rows = rowsInOrder(cards_);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Spots fill from the right: three cards stand at x 145, 75 and 5, the middle one in
        // front.
        auto& figure = heroViews_->addAt<Skeleton>(kSpotPlaces[k].place, std::to_string(rows[k]->image));
        figure.setZOrder(kSpotPlaces[k].z);
        figure.setScale(kFigureScale);
        figure.setSpeed(0.4);
        figure.play("ready", Skeleton::Play::Loop);
    }
}

} // namespace qm
