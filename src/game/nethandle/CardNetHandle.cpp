#include "game/nethandle/CardNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/nethandle/SaleReply.h"
#include "managers/VemoraAnalyse.h"

namespace qm {

CardBrokenReply CardBrokenReply::read(const Value& data) {
    return {data.require<int>("combat"), PropStack::fromRows(data.requireList("props"))};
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
        const Value& request = reply.request();
        trained.playerCardId = request.require<int>("playerCardId");
        trained.position = request.maybe<int>("position").value_or(0);
        trained.trainProps = request.maybe<std::string>("props").value_or("");
        userInfo().gold = trained.gold;
    } else if (action == skill_buy_back) {
        const auto& purchase = reply.as<SkillBuyReply>();
        settleMoney(action.name, purchase.money);
        userInfo().skillBuy = purchase.skillBuy;
        userInfo().skillNum = purchase.skillNum;
    } else if (action == train) {
        userInfo().gold = reply.as<GoldReply>().gold;
    }
}

} // namespace qm
