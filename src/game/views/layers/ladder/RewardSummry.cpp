/*
 * Shows the ladder's rewards in a window with one scrolling page: the player's own rank and its
 * reward, the rules, then a row for each band of ranks. The page's height is worked out first from
 * the static tables, because every part is placed by its distance from the top. The three add
 * methods then fill fixed stretches of that page, and the bands begin where the head ends. Rank
 * and best rank come from ladderInfo(), and the amounts from the gift bag that a band names.
 */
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
// The type that marks a gift bag as one of the ladder's; bandRows counts by it, and addAmounts
// refuses bags of another type.
constexpr int kLadderBag = 3;
/// The page scrolls between the window's foot and its title.
constexpr double kPageTop = 380;
// With kPageTop this gives the view a height of 380 - 24 = 356.
constexpr double kPageFoot = 24;
/// From the page's top to its first band: the player's own rank, the rules and the heads of the bands.
constexpr double kHeadHeight = 206;

/// A point of the page, from its top left.
Vec2 below(const Node& page, double x, double fromTop) {
    // Callers give x as measured in the window, and the scroll area begins 32 into it, so 40
    // becomes 8 on the page. Heights count upwards from the foot, so on a page 686 high a point 20
    // from the top has y = 666.
    return {x - 32, page.size().height - fromTop};
}

/// A row for each reward bag, and for each band when there are more bands, so that none is out of reach.
int bandRows() {
    // With 8 ladder bags and 10 bands this gives 10 rows, with 12 bags and 10 bands it gives 12.
    const auto bags = std::ranges::count(staticData().GiftBagData, kLadderBag, &GiftBagRow::type);
    return static_cast<int>(std::max(bags, std::ranges::distance(staticData().LadderRewardData)));
}

/// The coins and premium money of a ladder's gift bag; none when there is no such bag.
void addAmounts(Node& parent, const GiftBagRow* bag, Vec2 at) {
    // The null check has to come first. Callers may pass the result of a lookup unchecked, and a
    // row without a fitting bag just stays without amounts.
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
    const Size view{kLadderWindow.width - 64, kPageTop - kPageFoot};
    auto& scroll = window.addAt<TableScrollLayer>({32, kPageFoot}, view, true);
    // The page is the one cell of the grid, which stands around the cell's middle.
    const Size page{view.width, kHeadHeight + bandRows() * kRowPitch};
    scroll.setItemSize(page);
    // Moved back by half its size in both directions, so that the page's middle falls on the
    // middle of the cell.
    Node& content = scroll.pushItem<Node>().addAt(Vec2{-page.width / 2, -page.height / 2}, page);
    addOwnRank(content);
    addRules(content);
    addBands(content);
    // Comes last, when the cell's size is set and the page is in place.
    scroll.refreshPosition();
}

void RewardSummry::addOwnRank(Node& page) {
    const int rank = ladderInfo().ladderRank;
    const LadderRewardRow* own = nullptr;
    for (const LadderRewardRow& band : staticData().LadderRewardData) {
        // Both ends belong to the band: one from 11 to 20 holds rank 11 as well as rank 20. A rank
        // outside all bands leaves `own` null, and then no amounts are drawn beside it. Should
        // bands overlap, the last in the table counts.
        if (band.sysId <= rank && rank <= band.nextRank)
            own = &band;
    }
    ui::createRichText({.txt = ui::textOf("ladder.reward.self.rank", rank),
                        .color = COLOR::FONT1,
                        .size = 20,
                        .anchor = Anchor::left,
                        .pos = below(page, 40, 20),
                        .parent = &page});
    addAmounts(page, own ? staticData().GiftBagData.find(own->reward) : nullptr, below(page, 340, 20));
    ui::createLabel({.language = "ladder.reward.self.history.rank",
                     .size = 20,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = below(page, 40, 54),
                     .parent = &page});
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = ladderInfo().historyRank,
                           .anchor = Anchor::left,
                           .pos = below(page, 220, 54),
                           .scale = 0.6,
                           .parent = &page});
}

void RewardSummry::addRules(Node& page) {
    ui::createLabel({.language = "ladder.reward.rule",
                     .size = 22,
                     .color = COLOR::FONT4,
                     .anchor = Anchor::left,
                     .pos = below(page, 40, 90),
                     .parent = &page});
    // Wraps at 560 wide and grows downwards from its top. The next heading stands at a fixed 162,
    // so the text has from 104 to there.
    ui::createLabel({.language = "ladder.reward.content",
                     .size = 18,
                     .color = COLOR::FONT1,
                     .dimensions = {kLadderWindow.width - 80, 0},
                     .anchor = Anchor::topLeft,
                     .pos = below(page, 40, 104),
                     .parent = &page});
}

void RewardSummry::addBands(Node& page) {
    ui::createLabel({.language = "ladder.reward.rank.rule",
                     .size = 22,
                     .color = COLOR::FONT4,
                     .anchor = Anchor::left,
                     .pos = below(page, 40, 162),
                     .parent = &page});
    ui::createLabel({.language = "ladder.reward.rank.reward",
                     .size = 18,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = below(page, 200, 162),
                     .parent = &page});
    ui::createLabel({.language = "ladder.rewardsummry_condition",
                     .size = 18,
                     .color = COLOR::FONT5,
                     .pos = below(page, 140, 194),
                     .parent = &page});
    ui::createLabel({.language = "ladder.rewardsummry_detail",
                     .size = 18,
                     .color = COLOR::FONT5,
                     .pos = below(page, 420, 194),
                     .parent = &page});

    // Pointers, so that the shared table keeps its own order and no rows are copied; only this
    // list is sorted.
    std::vector<const LadderRewardRow*> bands;
    for (const LadderRewardRow& band : staticData().LadderRewardData)
        bands.push_back(&band);
    // By the first rank of each band, best ranks on top; bands with an equal start keep the order
    // of the table.
    std::ranges::stable_sort(bands, {}, &LadderRewardRow::sysId);
    // Rows are placed by their middle, hence the half pitch: the first is at 206 + 24 = 230, the
    // second at 278. The tenth, at 662, ends exactly at the foot of a page with ten rows.
    double fromTop = kHeadHeight + kRowPitch / 2;
    for (const LadderRewardRow* band : bands) {
        ui::createLabel({.txt = band->depict,
                         .size = 18,
                         .color = COLOR::FONT1,
                         .pos = below(page, 140, fromTop),
                         .parent = &page});
        // A band whose bag is not one of the ladder's keeps its description and its place in the
        // list, only without amounts.
        addAmounts(page, staticData().GiftBagData.find(band->reward), below(page, 360, fromTop));
        fromTop += kRowPitch;
    }
}

} // namespace qm
