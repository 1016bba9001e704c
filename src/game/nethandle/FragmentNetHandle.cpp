#include "game/nethandle/FragmentNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"

namespace qm {

MergeReply MergeReply::read(const Value& data) {
    return {.card = CardRecord::fromRow(data["card"]), .gold = data.require<Amount>("gold")};
}

void FragmentNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::fragment;
    if (action == merge_back) {
        auto& recruit = reply.as<MergeReply>();
        recruit.fragmentId = reply.request()["fragmentId"].toInt();
        cardMainInfo().initNewCard(recruit.card);
        userInfo().gold = recruit.gold;
    } else if (action == sell_back) {
        userInfo().gold = reply.data().require<Amount>("gold");
    } else if (action == arrange_back) {
        bagMainInfo().arrangeFragments(FragmentStack::fromRows(reply.data()["fragments"]));
    }
}

} // namespace qm
