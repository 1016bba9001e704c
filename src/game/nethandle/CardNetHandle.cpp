#include "game/nethandle/CardNetHandle.h"

#include "game/data/UserInfo.h"
#include "managers/VemoraAnalyse.h"

namespace qm {

CardBrokenReply CardBrokenReply::read(const Value& data) {
    return {data.require<int>("combat"), PropStack::fromRows(data["props"])};
}

CardTrainReply CardTrainReply::read(const Value& data) {
    return {.gold = data.require<Amount>("gold"), .combat = data.require<int>("combat")};
}

SkillBuyReply SkillBuyReply::read(const Value& data) {
    return {data.require<Amount>("money"), data.require<int>("skillBuy"), data.require<int>("skillNum")};
}

void CardNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::card;
    if (action == enchant_back || action == skill_back || action == star_broken_back) {
        auto& trained = reply.as<CardTrainReply>();
        trained.playerCardId = reply.request()["playerCardId"].toInt();
        trained.position = reply.request()["position"].toInt();
        trained.trainProps = reply.request()["props"].toString();
        userInfo().gold = trained.gold;
    } else if (action == skill_buy_back) {
        const auto& purchase = reply.as<SkillBuyReply>();
        settleMoney(action.name, purchase.money);
        userInfo().skillBuy = purchase.skillBuy;
        userInfo().skillNum = purchase.skillNum;
    } else if (action.name == train.name) {
        userInfo().gold = reply.data().require<Amount>("gold");
    }
}

} // namespace qm
