#pragma once

#include "frame/base/BaseLogic.h"
#include "game/data/ranking/RankingMainInfo.h"
#include "game/nethandle/RankingNetHandle.h"

#include <optional>

namespace qm {

class RankingUILayer;

/// Makes the boards' screen, asks for the boards and the players' details, and leads back to the ladder when the
/// ladder opened it.
class RankingLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::RANKING;
    Handle<RankingUILayer> layer;
    /// The board on show.
    RankType mRankType = RankType::Ladder;
    /// The entry whose detail shows, if any.
    std::optional<RankingItemInfo> mSelectPlayer;

    RankingLogic();

    /// Opens the screen on the ladder's board.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    /// `Ladder2Rank` opens the screen, whose way back then leads to the ladder; `ChatBack2Rank` shows again the one
    /// that the chat left hidden.
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    void fun_GetRank(RankType type);
    /// Of the last request that was sent, only the detail is shown.
    void fun_GetDetail(const RankingItemInfo& entry);
    /// A private chat with the player whose detail shows; not with oneself.
    void fun_Chat();

private:
    void open();
    void BoardResponse(RankType type);
    void DetailResponse(const NetModule::ranking::DetailReply& detailed);
};

} // namespace qm
