/*
 * Shows the ranking boards and leads from them to a player's details and to a private chat.
 * `mRankType` holds the board asked for last and decides which reply may be drawn; `mSelectPlayer`
 * holds the player whose details came last and is the one `fun_Chat` writes to. The boards are
 * read from `rankingInfo()`, while details arrive with their reply.
 */
#include "game/logic/RankingLogic.h"

#include "game/data/ChatMessage.h"
#include "game/data/UserInfo.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/rank/RankingUILayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

RankingLogic::RankingLogic() {
    fun_RegNotifyCallback(NetModule::ranking::ladder_back, {this, [this] { BoardResponse(RankType::Ladder); }});
    fun_RegNotifyCallback(NetModule::ranking::shake_back, {this, [this] { BoardResponse(RankType::Shake); }});
    fun_RegNotifyCallback(NetModule::ranking::detail_back, {this, &RankingLogic::DetailResponse});
}

BaseLayer* RankingLogic::fun_CreateView(const ViewRequest& view) {
    RankingUILayer* opened = keep(layer, notifierCreate<RankingUILayer>(view.parent, *this));
    if (opened)
        opened->fun_execInited();
    return opened;
}

void RankingLogic::fun_Acceptor(LOGIC_ACTION action, const std::any&) {
    if (action == LOGIC_ACTION::ChatBack2Rank) {
        // The boards that the chat left hidden come back as they were, their way back included; only when they are
        // gone are they built anew.
        constexpr ScreenTraits kAgain{.id = RankingUILayer::kScreen.id, .cached = true, .initsOnce = true};
        if (RankingUILayer* opened = keep(layer, notifierCreate<RankingUILayer>(kAgain, rootContainer(), *this)))
            opened->fun_execInited();
    } else if (action == LOGIC_ACTION::Ladder2Rank) {
        open();
        // Has to follow `open`, which brings up the boards. The return type is passed back
        // unchanged; what is added is the step that tells the ladder about the way back.
        if (layer)
            layer->returnTo(layer->returnType, [] { fun_Notifier(LOGIC::LADDER, LOGIC_ACTION::RankBack2Ladder); });
    }
}

void RankingLogic::open() {
    rootContainer().fun_Show("Ranking");
}

void RankingLogic::fun_GetRank(RankType type) {
    // Set before the request, because `BoardResponse` compares the reply with it.
    mRankType = type;
    fun_Request(type == RankType::Ladder ? NetAction(NetModule::ranking::ladder)
                                         : NetAction(NetModule::ranking::shake));
}

void RankingLogic::fun_GetDetail(const RankingItemInfo& entry) {
    // Tapping one player and then another sends two requests; `latestWins` lets the later one
    // count, so the details match the last tap.
    fun_Request(NetModule::ranking::detail,
                {{"id", entry.id}, {"rank", entry.rank}, {"rankType", static_cast<int>(mRankType)}})
        .latestWins();
}

void RankingLogic::fun_Chat() {
    // Empty until a detail reply has come, so there is nobody to chat with before that.
    if (!mSelectPlayer)
        return;
    if (mSelectPlayer->memberId == userInfo().memberId)
        return ui::pop::show(zq::text("friend_can_siliao_self"));
    fun_Notifier(LOGIC::CHATROOM, LOGIC_ACTION::Rank2Chat,
                 ChatPartner{mSelectPlayer->memberId, mSelectPlayer->nickName});
}

void RankingLogic::BoardResponse(RankType type) {
    const std::optional<RankingBoard>& board = rankingInfo().board(type);
    // After a quick change from the ladder to the shake board, the late ladder reply does not
    // match `mRankType` and is not drawn over the new one.
    if (layer && board && type == mRankType)
        layer->fun_RefreshItems(*board);
}

void RankingLogic::DetailResponse(const NetModule::ranking::DetailReply& detailed) {
    if (!detailed.entry) {
        // The boards were dropped while the old one was on show: it is asked for again.
        if (!rankingInfo().board(mRankType))
            fun_GetRank(mRankType);
        return;
    }
    // Stored before the screen is tested, so the choice is there for `fun_Chat` even if no details
    // could be drawn.
    mSelectPlayer = *detailed.entry;
    if (layer)
        layer->fun_RefreshDetail(*detailed.entry);
}

} // namespace qm
