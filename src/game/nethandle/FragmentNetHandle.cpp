/*
 * Stores the outcome of recruiting a hero from fragments, selling fragments and arranging them.
 * The merge reply brings the new card and the gold but not the fragments spent, so the handler
 * works those out from the request's `fragmentId` and the stack in the bag.
 */
#include "game/nethandle/FragmentNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/data/bag/BagItem.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/nethandle/SaleReply.h"

#include <vector>

namespace qm {

namespace NetModule::fragment {

MergeReply MergeReply::read(const Value& data) {
    return {.card = CardRecord::fromRow(data.require<Value>("card")), .gold = data.require<Amount>("gold")};
}

struct ArrangeReply {
    std::vector<FragmentStack> fragments;

    static ArrangeReply read(const Value& data) { return {FragmentStack::fromRows(data.requireList("fragments"))}; }
};

struct SellReply : ReadAs<SellReply, GoldReply> {};

} // namespace NetModule::fragment

void FragmentNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    using namespace NetModule::fragment;
    if (auto* recruit = reply.as(merge_back)) {
        recruit->fragmentId = reply.request().require<int>("fragmentId");
        cardMainInfo().initNewCard(recruit->card);
        userInfo().gold = recruit->gold;
        // The price is the stack's own `starNeedNum`: for a stack of 50 that needs 30, 30 are
        // taken. When no stack matches, the card and the gold are still stored and no fragments
        // are removed.
        if (const FragmentInfo* stack = bagMainInfo().getSameFragmentById(recruit->fragmentId))
            bagMainInfo().removeFragmentNumById(stack->id, stack->starNeedNum);
    } else if (auto* sell = reply.as(sell_back)) {
        userInfo().gold = sell->gold;
        BagItem::removeSold(BagKind::CardFragment, reply.request().require<std::string>("fragmentIds"));
    } else if (auto* arrange = reply.as(arrange_back)) {
        bagMainInfo().arrangeFragments(arrange->fragments);
    }
}

} // namespace qm
