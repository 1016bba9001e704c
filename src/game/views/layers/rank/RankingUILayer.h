#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/ranking/RankingMainInfo.h"

namespace qm {

class Label;
class RankOperateLayer;
class RankScrollList;
class RankSortLayer;
class RankingLogic;

namespace ui {
class ZoomItem;
}

/// The boards: the list of one board, its tabs with the player's own place, and the detail of the chosen player. The
/// way back leads home, unless its logic says otherwise.
class RankingUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Ranking", .cached = true};

    explicit RankingUILayer(RankingLogic& logic);

    /// Asks for the ladder's board.
    void fun_Inited() override;
    /// Shows a board, and asks for the detail of its first entry; an empty board says that nobody is on it.
    void fun_RefreshItems(const RankingBoard& board);
    /// A detail that shows the board out of date drops both boards.
    void fun_RefreshDetail(const RankingItemInfo& entry);

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void fun_onScrollItemCreate(ui::ZoomItem& item);
    void fun_onScrollItemSelect(ui::ZoomItem& item);
    void tabTapped(RankType type);
    /// Null for a row past the entries.
    const RankingItemInfo* entryOf(const ui::ZoomItem& item) const;

    RankingLogic& logic_;
    std::vector<RankingItemInfo> mInfo_;
    Handle<RankScrollList> mRankScrollList_;
    Handle<RankSortLayer> mRankSortLayer_;
    Handle<RankOperateLayer> mRankOperateLayer_;
    Handle<Label> empty_;
};

} // namespace qm
