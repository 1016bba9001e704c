/*
 * Spends card fragments in two ways: as part of the price of recruiting their card, or sold off by
 * the piece.
 */
#include "rules/CardRules.h"
#include "server/core/Modules.h"

namespace qm::server {
namespace {

using Shelf = Bag::Shelf;

Value recruit(Request& request) {
    const Player player = request.player();
    const CardRow& form = existing(request.data.CardData.find(request.number("fragmentId")));
    require(isRecruitable(form));
    const OwnedCard& card = player.addCard(form.sysId);
    const FragmentCost cost = recruitCost(request.data, form.star);
    // Fragments lie under the sysId of their card, so `fragmentId` finds both the card and its
    // price.
    player.bag().of(Shelf::Fragments, form.sysId).take(cost.starNeedNum);
    player.payGold(cost.starNeedGold);
    return {{"card", card.row(request.data)}, {"gold", player.account().gold}};
}

// The card sets the price: 3 pieces at a fragPrice of 50 bring 150.
Value sell(Request& request) {
    return request.player().sell(
        Shelf::Fragments, request.rows("fragmentIds", 2),
        [&](const Stack& stack, int count, int) { return count * request.data.CardData.at(stack.sysId).fragPrice; });
}

} // namespace

void addFragmentModule(Modules& modules) {
    modules.on(NetModule::fragment::merge, recruit);
    modules.on(NetModule::fragment::sell, sell);
}

} // namespace qm::server
