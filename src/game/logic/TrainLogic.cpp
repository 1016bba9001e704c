/*
 * Builds the training and recruit screens and links them with the server. The senders only put a
 * request on its way; the methods registered in the constructor later hand the reply to the screen
 * that shows it, and do nothing if that screen is gone. Skill changes and syntheses go another
 * way, with a callback given along with the request. `fun_ReloadPlayerCard` has to run before the
 * training screen can be made.
 */
#include "game/logic/TrainLogic.h"

#include "game/data/card/CardMainInfo.h"
#include "game/nethandle/CardNetHandle.h"
#include "game/nethandle/EquipmentNetHandle.h"
#include "game/nethandle/FragmentNetHandle.h"
#include "game/views/layers/train/CardFragmentUILayer.h"
#include "game/views/layers/train/HeroInfoLayer.h"
#include "game/views/layers/train/TrainSystemUILayer.h"

namespace qm {
namespace {

const CardInfo& ownCard(int playerCardId) {
    return cardMainInfo().CardInfos.at(playerCardId);
}

} // namespace

TrainLogic::TrainLogic() {
    fun_RegNotifyCallback(NetModule::card::skill_back);
    fun_RegNotifyCallback(NetModule::card::enchant_back, {this, &TrainLogic::TrainPayBack});
    fun_RegNotifyCallback(NetModule::card::broken_back, {this, &TrainLogic::CardbrokenBack});
    fun_RegNotifyCallback(NetModule::card::star_broken_back, {this, &TrainLogic::CardstarbrokenBack});
    fun_RegNotifyCallback(NetModule::card::skill_buy_back);
    fun_RegNotifyCallback(NetModule::equipment::change_back, {this, &TrainLogic::EquipChangeBack});
    fun_RegNotifyCallback(NetModule::equipment::synthesis_back);
    fun_RegNotifyCallback(NetModule::fragment::merge_back, {this, &TrainLogic::MergeCardBack});
}

BaseLayer* TrainLogic::fun_CreateView(const ViewRequest& view) {
    if (view.is<CardFragmentUILayer>())
        return keep(m_FragmentLayer, notifierCreate<CardFragmentUILayer>(view.parent));
    // The training screen is built from the card list, so until `fun_ReloadPlayerCard` has set it
    // the request yields null, just as one for an unknown view does.
    if (!view.is<TrainSystemUILayer>() || !m_tabPlayerCards)
        return nullptr;
    auto* screen = keep(m_TrainLayer, notifierCreate<TrainSystemUILayer>(view.parent, *m_tabPlayerCards));
    if (screen)
        screen->fun_execInited();
    return screen;
}

void TrainLogic::fun_ReloadPlayerCard() {
    // Keeps a pointer into the collection rather than a copy, so a card added to that list later
    // shows up without another call.
    m_tabPlayerCards = &cardMainInfo().CardInfosIndex;
}

void TrainLogic::fun_jumpToSkill() const {
    if (m_TrainLayer)
        m_TrainLayer->BtnOperateState(TrainTab::Skills);
}

void TrainLogic::fun_EquipmentChange(int playerCardId, int slot) {
    fun_Request(NetModule::equipment::change, {{"playerCardId", playerCardId}, {"position", slot}});
}

void TrainLogic::EquipChangeBack(const NetModule::equipment::EquipChangeReply& worn) {
    if (m_TrainLayer)
        m_TrainLayer->mHeroInfoLayer->fun_EquipChangeCallback(worn);
}

void TrainLogic::fun_trainPay(int playerCardId, int slot, const std::string& materials) {
    fun_Request(NetModule::card::enchant, {{"playerCardId", playerCardId}, {"position", slot}, {"props", materials}});
}

void TrainLogic::TrainPayBack(const NetModule::card::CardTrainReply&) {
    if (m_TrainLayer)
        m_TrainLayer->mHeroInfoLayer->enchantCallback();
}

void TrainLogic::fun_cardBroken() {
    // With no screen or no selection nothing is sent. The id is read now, so a later change of
    // selection does not alter the request.
    if (!m_TrainLayer || !m_TrainLayer->CurrentSelectCard)
        return;
    fun_Request(NetModule::card::broken, {{"playerCardId", m_TrainLayer->CurrentSelectCard->id}});
}

void TrainLogic::CardbrokenBack(const NetModule::card::CardBrokenReply& advanced) {
    // `CardNetHandle` copied the card into `before` and then advanced the one in the collection,
    // so these two arguments are the old and the new state. This holds only because the reply is
    // stored before it arrives here.
    if (m_TrainLayer)
        m_TrainLayer->mHeroInfoLayer->fun_CardbrokenCallack(advanced.before, ownCard(advanced.playerCardId),
                                                            advanced.givenBack);
}

void TrainLogic::fun_Cardstarbroken(const CardInfo& card) {
    fun_Request(NetModule::card::star_broken, {{"playerCardId", card.id}});
}

void TrainLogic::CardstarbrokenBack(const NetModule::card::CardTrainReply& raised) {
    if (m_TrainLayer)
        m_TrainLayer->fun_CardstarbrokenCallack(raised.before, ownCard(raised.playerCardId));
}

void TrainLogic::fun_MergeCard(int cardId) {
    // The card's id goes out unchanged as `fragmentId`, and the reply's own `fragmentId` is what
    // `MergeCardBack` gives to the recruit screen.
    fun_Request(NetModule::fragment::merge, {{"fragmentId", cardId}});
}

void TrainLogic::MergeCardBack(const NetModule::fragment::MergeReply& recruit) {
    if (m_FragmentLayer)
        m_FragmentLayer->fun_MergeCardCallback(recruit.fragmentId);
}

void TrainLogic::fun_CardSkillBuy() {
    fun_Request(NetModule::card::skill_buy);
}

void TrainLogic::fun_SkillChange(int playerCardId, int position, std::function<void()> onDone) {
    fun_BlockRequest(NetModule::card::skill, {{"playerCardId", playerCardId}, {"position", position}},
                     {this, std::move(onDone)});
}

void TrainLogic::fun_SynthesisEquipment(int equipmentId, SynthesisCallback onDone) {
    fun_BlockRequest(NetModule::equipment::synthesis, {{"equipmentId", equipmentId}}, {this, std::move(onDone)});
}

} // namespace qm
