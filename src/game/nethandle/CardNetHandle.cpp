/*
 * Applies the replies about card training and bought skill points to the collection, the bag and
 * the balances. The handler first completes the reply's record with the card, slot and materials
 * from the request; the store functions then copy the card into `before` and only after that
 * change it. Whoever gets the reply next can thus compare the old card with the new.
 */
#include "game/nethandle/CardNetHandle.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/Training.h"
#include "rules/PlayerRules.h"
#include "util/LocalTime.h"

namespace qm {

namespace NetModule::card {

CardBrokenReply CardBrokenReply::read(const Value& data) {
    return {data.require<int>("combat"), PropStack::fromRows(data.requireList("props"))};
}

CardTrainReply CardTrainReply::read(const Value& data) {
    return {.gold = data.require<Amount>("gold"), .combat = data.require<int>("combat")};
}

SkillBuyReply SkillBuyReply::read(const Value& data) {
    return {data.require<Amount>("money"), data.require<int>("skillBuy"), data.require<int>("skillNum")};
}

} // namespace NetModule::card

namespace {

CardInfo& ownCard(int playerCardId) {
    return cardMainInfo().CardInfos.at(playerCardId);
}

void takeSkillPoint() {
    UserInfo& user = userInfo();
    // Brings the points up to date before one is spent. Count and time are then written back
    // together, as one depends on the other.
    user.refreshSkillPoints();
    const SkillPoints left =
        spendSkillPoint({user.skillNum, user.skillTime}, skillPointCap(staticData(), user.vipLevel), nowSeconds());
    user.skillNum = left.skillNum;
    user.skillTime = left.skillTime;
}

void storeTraining(NetReply action, NetModule::card::CardTrainReply& trained) {
    using namespace NetModule::card;
    CardInfo& card = ownCard(trained.playerCardId);
    // `card` refers to the collection's own entry, so the copy has to be made before any branch
    // below changes it.
    trained.before = card;
    // The last branch takes whatever is neither an enchanting nor a skill, so a further action in
    // the handler's list would count as a star-up.
    if (action == enchant_back) {
        applyEnchanting(card, trained.position, trained.trainProps);
    } else if (action == skill_back) {
        ++card.skill[trained.position];
        takeSkillPoint();
    } else {
        applyStarUp(card);
    }
    card.cardCombat = trained.combat;
    userInfo().gold = trained.gold;
}

void storeAdvance(NetModule::card::CardBrokenReply& advanced) {
    CardInfo& card = ownCard(advanced.playerCardId);
    advanced.before = card;
    card.UpgradeCard().cardCombat = advanced.combat;
    // `props` holds new totals, so the gain has to be worked out before they are stored: with 3 in
    // the bag and a total of 5, 2 were given back, but afterwards the difference would be 0.
    advanced.givenBack = bagMainInfo().calcAddProps(advanced.props);
    bagMainInfo().initNewProps(advanced.props);
}

} // namespace

void CardNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::card;
    if (auto* trained = reply.as(enchant_back, skill_back, star_broken_back)) {
        const Value& request = reply.request();
        trained->playerCardId = request.require<int>("playerCardId");
        // Not each training has a slot or materials, so these two may be missing from the request.
        trained->position = request.maybe<int>("position").value_or(0);
        trained->trainProps = request.maybe<std::string>("props").value_or("");
        storeTraining(action, *trained);
    } else if (auto* advanced = reply.as(broken_back)) {
        advanced->playerCardId = reply.request().require<int>("playerCardId");
        storeAdvance(*advanced);
    } else if (const auto* purchase = reply.as(skill_buy_back)) {
        settleMoney(action.name, purchase->money);
        userInfo().skillBuy = purchase->skillBuy;
        userInfo().skillNum = purchase->skillNum;
    } else if (const auto* pushed = reply.as(train)) {
        userInfo().gold = pushed->gold;
    }
}

} // namespace qm
