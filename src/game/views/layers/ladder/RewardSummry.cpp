#include "game/views/layers/ladder/RewardSummry.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "game/views/layers/ladder/LadderWindow.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "rules/tables/StaticData.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double kRowPitch = 48;
constexpr int kLadderBag = 3;

/// The coins and premium money of a ladder's gift bag; none when there is no such bag.
void addAmounts(Node& parent, const GiftBagRow* bag, Vec2 at) {
    if (!bag || bag->type != kLadderBag)
        return;
    ui::createSprite({.pic = "ladder_ui/coin.png", .pos = at, .parent = &parent});
    ui::createLabel({.txt = bag->gold,
                     .size = 20,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = at + Vec2{20, 0},
                     .parent = &parent});
    ui::createSprite({.pic = "ladder_ui/gold.png", .pos = at + Vec2{110, 0}, .parent = &parent});
    ui::createLabel({.txt = bag->money,
                     .size = 20,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = at + Vec2{130, 0},
                     .parent = &parent});
}

} // namespace

RewardSummry::RewardSummry() {
    Node& window = addLadderWindow(*this, "ladder.rewardsummry_title");
    addOwnRank(window);
    addRules(window);
    addBands(window);
}

void RewardSummry::addOwnRank(Node& window) {
    const int rank = ladderInfo().ladderRank;
    const LadderRewardRow* own = nullptr;
    for (const LadderRewardRow& band : staticData().LadderRewardData) {
        if (band.sysId <= rank && rank <= band.nextRank)
            own = &band;
    }
    ui::createRichText({.txt = ui::textOf("ladder.reward.self.rank", rank),
                        .color = COLOR::FONT1,
                        .size = 20,
                        .anchor = Anchor::left,
                        .pos = {40, 360},
                        .parent = &window});
    addAmounts(window, own ? staticData().GiftBagData.find(own->reward) : nullptr, {340, 360});
    ui::createLabel({.language = "ladder.reward.self.history.rank",
                     .size = 20,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {40, 326},
                     .parent = &window});
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = ladderInfo().historyRank,
                           .anchor = Anchor::left,
                           .pos = {220, 326},
                           .scale = 0.6,
                           .parent = &window});
}

void RewardSummry::addRules(Node& window) {
    ui::createLabel({.language = "ladder.reward.rule",
                     .size = 22,
                     .color = COLOR::FONT4,
                     .anchor = Anchor::left,
                     .pos = {40, 290},
                     .parent = &window});
    ui::createLabel({.language = "ladder.reward.content",
                     .size = 18,
                     .color = COLOR::FONT1,
                     .dimensions = {kLadderWindow.width - 80, 0},
                     .anchor = Anchor::topLeft,
                     .pos = {40, 276},
                     .parent = &window});
}

void RewardSummry::addBands(Node& window) {
    ui::createLabel({.language = "ladder.reward.rank.rule",
                     .size = 22,
                     .color = COLOR::FONT4,
                     .anchor = Anchor::left,
                     .pos = {40, 218},
                     .parent = &window});
    ui::createLabel({.language = "ladder.reward.rank.reward",
                     .size = 18,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {200, 218},
                     .parent = &window});
    ui::createLabel({.language = "ladder.rewardsummry_condition",
                     .size = 18,
                     .color = COLOR::FONT5,
                     .pos = {140, 186},
                     .parent = &window});
    ui::createLabel({.language = "ladder.rewardsummry_detail",
                     .size = 18,
                     .color = COLOR::FONT5,
                     .pos = {420, 186},
                     .parent = &window});

    std::vector<const LadderRewardRow*> bands;
    for (const LadderRewardRow& band : staticData().LadderRewardData)
        bands.push_back(&band);
    std::ranges::stable_sort(bands, {}, &LadderRewardRow::sysId);
    const Size view{kLadderWindow.width - 64, 150};
    auto& list = window.addAt<TableScrollLayer>({32, 24}, view, true);
    list.setItemSize({view.width, kRowPitch});
    for (const LadderRewardRow* band : bands) {
        // A row stands around the middle of its cell.
        Node& row = list.pushItem<Node>();
        ui::createLabel({.txt = band->depict, .size = 18, .color = COLOR::FONT1, .pos = {-180, 0}, .parent = &row});
        addAmounts(row, staticData().GiftBagData.find(band->reward), {40, 0});
    }
    list.refreshPosition();
}

} // namespace qm
