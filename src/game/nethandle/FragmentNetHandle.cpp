#include "game/nethandle/FragmentNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/data/bag/BagItem.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/nethandle/SaleReply.h"

#include <vector>

namespace qm {

MergeReply MergeReply::read(const Value& data) {
    return {.card = CardRecord::fromRow(data.require<Value>("card")), .gold = data.require<Amount>("gold")};
}

namespace {

struct ArrangeReply {
    std::vector<FragmentStack> fragments;

    static ArrangeReply read(const Value& data) { return {FragmentStack::fromRows(data.requireList("fragments"))}; }
};

} // namespace

void FragmentNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::fragment;
    if (action == merge_back) {
        auto& recruit = reply.as<MergeReply>();
        recruit.fragmentId = reply.request().require<int>("fragmentId");
        cardMainInfo().initNewCard(recruit.card);
        userInfo().gold = recruit.gold;
        if (const FragmentInfo* stack = bagMainInfo().getSameFragmentById(recruit.fragmentId))
            bagMainInfo().removeFragmentNumById(stack->id, stack->starNeedNum);
    } else if (action == sell_back) {
        userInfo().gold = reply.as<GoldReply>().gold;
        BagItem::removeSold(BagKind::CardFragment, reply.request().require<std::string>("fragmentIds"));
    } else if (action == arrange_back) {
        bagMainInfo().arrangeFragments(reply.as<ArrangeReply>().fragments);
    }
}

} // namespace qm
