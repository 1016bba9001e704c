/*
 * Runs the ladder from its main screen through the line-up picker to the replay of a challenge.
 * Requests take the player's rank and the chosen rival from `ladderInfo()` and `rivalData`, and
 * the replies redraw whichever screen is still open. A challenge ends either in a replay or back
 * at the ladder, which is shown again by its name "Ladder" through the root container.
 */
#include "game/logic/LadderLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/logic/PVPCombatLogic.h"
#include "game/nethandle/LadderNetHandle.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/ladder/LadderSelectUILayer.h"
#include "game/views/layers/ladder/LadderUILayer.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "rules/tables/StaticData.h"

namespace qm {

LadderLogic::LadderLogic() {
    fun_RegNotifyCallback(NetModule::ladder::main_back, {this, &LadderLogic::MainBack});
    fun_RegNotifyCallback(NetModule::ladder::fight_back, {this, &LadderLogic::FightBack});
    fun_RegNotifyCallback(NetModule::ladder::recover_back, {this, &LadderLogic::RecoverBack});
    fun_RegNotifyCallback(NetModule::ladder::reset_back, {this, &LadderLogic::ResetBack});
    fun_RegNotifyCallback(NetModule::ladder::reset_rival_back, {this, &LadderLogic::ResetRivalBack});
    // No callback here: `fun_getEnemyDetail` gives its request a completion of its own, which
    // knows the rival asked for.
    fun_RegNotifyCallback(NetModule::ladder::detail_back);
    fun_RegNotifyCallback(NetModule::ladder::save_defense_back, {this, &LadderLogic::SaveDefenseBack});
    fun_RegNotifyCallback(NetModule::ladder::get_reward_back, {this, &LadderLogic::GetRewardBack});
}

BaseLayer* LadderLogic::fun_CreateView(const ViewRequest& view) {
    if (view.is<LadderUILayer>()) {
        LadderUILayer* opened = keep(layer, notifierCreate<LadderUILayer>(view.parent, *this));
        if (opened) {
            // Asked for at each opening, even when a record exists; the reply fills the screen
            // through `MainBack`.
            const SentRequest sent = fun_GetLadderMain();
            // Without a record of the ladder, before the first or since a challenge, a refusal leaves nothing to show.
            if (ladderInfo().ladderRank == 0)
                opened->leaveIfRefused(sent);
        }
        return opened;
    }
    if (view.is<LadderSelectUILayer>()) {
        LadderSelectUILayer* opened = keep(selectLayer, notifierCreate<LadderSelectUILayer>(view.parent, *this));
        // `FightBack` later copies this into the replay as the place to return to.
        if (opened)
            opened->setReturnType("Ladder");
        return opened;
    }
    return nullptr;
}

void LadderLogic::fun_Acceptor(LOGIC_ACTION action, const std::any&) {
    if (action == LOGIC_ACTION::RankBack2Ladder || action == LOGIC_ACTION::MsgBack2Ladder)
        rootContainer().fun_Show("Ladder");
}

SentRequest LadderLogic::fun_GetLadderMain() {
    return fun_Request(NetModule::ladder::main);
}

SentRequest LadderLogic::fun_LadderFight(const std::string& lineup) {
    // The rank goes along as this side last knew it. Without a chosen rival the id is sent as 0.
    return fun_Request(NetModule::ladder::fight, {{"rank", ladderInfo().ladderRank},
                                                  {"rivalMemberId", rivalData ? rivalData->memberId : 0},
                                                  {"positions", lineup}});
}

SentRequest LadderLogic::LadderRecover() {
    return fun_Request(NetModule::ladder::recover);
}

SentRequest LadderLogic::fun_ladderResetTime() {
    return fun_Request(NetModule::ladder::reset);
}

SentRequest LadderLogic::fun_resetRival() {
    return fun_Request(NetModule::ladder::reset_rival);
}

SentRequest LadderLogic::fun_getEnemyDetail(const LadderEnemyInfo& rival) {
    return fun_BlockRequest(NetModule::ladder::detail, {{"memberId", rival.memberId}},
                            {this, [this, memberId = rival.memberId] { DetailBack(memberId); }});
}

SentRequest LadderLogic::saveDefenseLineup(const std::string& lineup) {
    return fun_Request(NetModule::ladder::save_defense, {{"lineup", lineup}});
}

void LadderLogic::fun_LadderGetReward() {
    // Both refusals are decided from the recorded state, without asking the server; any other
    // state sends the claim.
    if (ladderInfo().getReward == LadderMainInfo::kRewardTaken)
        return ui::pop::show(zq::text("ladder_reward_has_get"));
    if (ladderInfo().getReward == LadderMainInfo::kRewardNotYet)
        return ui::pop::show(zq::text("ladder_reward_can_not_get"));
    fun_Request(NetModule::ladder::get_reward);
}

void LadderLogic::fun_2Rank() {
    // Must come before the notification, which leads away from the ladder. The way back arrives in
    // `fun_Acceptor` as `RankBack2Ladder`.
    ladderInfo().holdForReturn();
    fun_Notifier(LOGIC::RANKING, LOGIC_ACTION::Ladder2Rank);
}

void LadderLogic::MainBack() {
    if (layer)
        layer->fillFrom(ladderInfo());
}

void LadderLogic::FightBack(const PvpFightReply& fight) {
    // No fight took place, so there is nothing to replay. The picker, if still open, tells the
    // player so in a dialog whose callback shows the ladder again.
    if (fight.fightResult == PvpFightReply::kNoFight) {
        if (selectLayer)
            selectLayer->add<CommonConfirmLayer>().init(zq::text("ladder_rank_change"),
                                                        [] { rootContainer().fun_Show("Ladder"); });
        return;
    }
    if (fight.fightResult == 1)
        fun_Notifier(LOGIC::MENU, LOGIC_ACTION::RefreshMenuHasMsg);
    // A copy, with a default rival when none is set, so that the replay can be filled in without
    // further tests.
    const LadderEnemyInfo rival = rivalData.value_or(LadderEnemyInfo{});
    // Each part has a fallback: the return type is "Ladder" if the picker has closed, and the
    // result is 0 if the reply carries no fight.
    const PvpReplay replay{.kind = PvpKind::Ladder,
                           .reply = fight,
                           .returnType = selectLayer ? selectLayer->returnType : "Ladder",
                           .rivalPic = rival.portrait(),
                           .rivalName = rival.nickName,
                           .result = fight.fight ? fight.fight->ret : 0};
    // The try is spent by now, so a fight that cannot be shown leaves the ladder to be shown anew.
    if (!logic<PVPCombatLogic>().fun_ShowReplay(replay) && fight.isBroken())
        rootContainer().fun_Show("Ladder");
}

void LadderLogic::RecoverBack() {
    if (layer)
        layer->fun_refreshLadderTimes(ladderInfo().ladderTimes);
}

void LadderLogic::ResetBack() {
    // A reset ends the waiting time, so 0 is passed directly instead of a value from the record.
    if (layer)
        layer->refreshPerCoolingTime(0);
}

void LadderLogic::ResetRivalBack() {
    if (!layer)
        return;
    // The rank is redrawn together with the rivals, so that both come from the same state of the
    // record.
    layer->fun_refresh_myRank(ladderInfo().ladderRank);
    layer->initRavilUi(ladderInfo().EnemyInfos);
}

void LadderLogic::DetailBack(int memberId) {
    // The rival is looked up again by id, because the list may have been replaced since the
    // request. If the rival is no longer in it, or has no detail, nothing is shown.
    const LadderEnemyInfo* rival = ladderInfo().findEnemy(memberId);
    if (layer && rival && rival->detail)
        layer->fun_show_detail(*rival);
}

void LadderLogic::GetRewardBack(const LadderRewardReply& reward) {
    if (!layer)
        return;
    // The handler has booked the reward; the notice only tells what it was.
    const GiftBagRow* bag = staticData().GiftBagData.find(reward.giftBagId);
    // A bag that is not in the table adds no description, so the notice then holds only its
    // opening text. The empty braces pass no callback.
    layer->add<CommonConfirmLayer>().init(zq::text("ladder_reward_get") + (bag ? bag->description : ""), {},
                                          {.maskClose = false, .msgMultiLine = true});
}

void LadderLogic::SaveDefenseBack() {
    // This leaves the picker by showing the ladder, and it happens only on the reply, not when the
    // line-up is sent.
    rootContainer().fun_Show("Ladder");
}

} // namespace qm
