/*
 * Draws the bar with the two board tabs and the player's own figures. A tap calls onTab and
 * changes nothing here; the owner answers with choose to move the mark and with fun_Refresh to
 * write the numbers. The two are separate, so the tab can change before the figures arrive.
 */
#include "game/views/layers/rank/RankSortLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/item/PriceItem.h"

namespace qm {
namespace {

constexpr double kBarY = 28;
constexpr Size kBar{928, 56};

PriceParams pill(std::string_view captionKey) {
    return {.priceType = PriceType::Word,
            .price = "0",
            .priceTypeString = zq::text(captionKey),
            .priceTypeStringColor = COLOR::WHITE,
            .lblType = PriceParams::Lettering::Plain,
            .lblColor = COLOR::YELLOW};
}

} // namespace

RankSortLayer::RankSortLayer(std::function<void(RankType)> onTab) {
    ui::createNineSlice(
        {.pic = "common/scroll/herolist_option.png", .size = kBar, .anchor = Anchor::bottomLeft, .parent = this});
    const auto tab = [this, onTab](RankType type, std::string_view stem, double x) {
        // The disabled picture is the selected one, so a tab switched off by choose looks chosen.
        return &ui::createButton({.norPic = fmt::format("{}_n.png", stem),
                                  .selPic = fmt::format("{}_s.png", stem),
                                  .disPic = fmt::format("{}_s.png", stem),
                                  .pos = {x, kBarY},
                                  .parent = this},
                                 onRelease([onTab, type] {
                                     playEffect(Effect::NormalCommit);
                                     onTab(type);
                                 }));
    };
    btnLadder_ = tab(RankType::Ladder, "rank_ui/rank1", 84);
    btnRake_ = tab(RankType::Shake, "rank_ui/rank2", 244);
    lblNumIndex_ = addAt<PriceItem>({470, kBarY}, pill("ranking.laddertag"));
    lblWinNum_ = addAt<PriceItem>({660, kBarY}, pill("ranking.raketag"));
    // Marks the first tab without calling onTab; loading the board is left to the owner.
    choose(RankType::Ladder);
}

// The chosen tab is disabled, which keeps a second tap on it from reaching onTab.
void RankSortLayer::choose(RankType type) {
    btnLadder_->setEnabled(type != RankType::Ladder);
    btnRake_->setEnabled(type != RankType::Shake);
}

// A rank of 0 means unranked. The ladder shows other ranks in full, such as 120; the other board
// shows 50 as "50" but 51 and 0 both as ">50".
void RankSortLayer::fun_Refresh(int ownRank, RankType type, int ownWins) {
    if (type == RankType::Ladder) {
        lblNumIndex_->setString(ownRank == 0 ? zq::text("ranking.unranked") : std::to_string(ownRank));
        lblWinNum_->setVisible(false);
        return;
    }
    lblNumIndex_->setString(ownRank == 0 || ownRank > 50 ? ">50" : std::to_string(ownRank));
    lblWinNum_->setVisible(true);
    lblWinNum_->setString(std::to_string(ownWins));
}

} // namespace qm
