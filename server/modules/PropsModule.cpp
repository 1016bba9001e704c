/*
 * Lets the player use up props for energy, experience, encounter tries or card experience, or sell
 * them. The handlers that use props share one helper, which checks that the prop has the wanted
 * effect, takes it from its stack and returns the amount it gives; the handler then credits that
 * amount. Conditions of the handler's own are checked before the helper is called.
 */
#include "server/core/Modules.h"
#include "server/ledger/Encounters.h"

namespace qm::server {
namespace {

using Shelf = Bag::Shelf;

/// Takes some of the prop that the request names, and returns how much they give.
Amount use(Request& request, PropUseEffect effect, int count = 1) {
    Stack& stack = request.player().bag().byId(Shelf::Props, request.number("playerPropsId"));
    const PropsRow& prop = request.data.PropsData.at(stack.sysId);
    require(prop.useEffect == effect, "这件道具不能这样使用");
    // Taken after the effect check, so a prop sent to the wrong handler is not used up.
    stack.take(count);
    // Converting before multiplying makes the product an Amount, not an int.
    return Amount{prop.detailValue} * count;
}

Value useEnergy(Request& request) {
    request.player().account().energy += static_cast<int>(use(request, PropUseEffect::Energy));
    return request.player().energyFields();
}

Value useExp(Request& request) {
    const Player player = request.player();
    // Checked before the prop is taken: at the highest level there is no row for the next one, and
    // the prop would be spent for nothing.
    require(request.data.PlayerLevelData.find(player.account().level + 1), "已经达到最高等级");
    const Amount exp = use(request, PropUseEffect::PlayerExp);
    player.addExp(exp);
    return {{"exp", exp}};
}

Value useActionPoints(Request& request) {
    Encounters& encounters = request.player().state<Encounters>();
    encounters.shakeTime += static_cast<int>(use(request, PropUseEffect::ActionPoints));
    return {{"shakeTime", encounters.shakeTime}};
}

Value feedCards(Request& request) {
    const Player player = request.player();
    Value fed = Value::array();
    // Each row is [card id, number of props], all drawn from the one stack that the request names.
    // The card is looked up first, so an unknown card does not cost a prop.
    for (const std::vector<int>& row : request.rows("cardIds", 2)) {
        OwnedCard& card = player.cards().byId(row[0]);
        player.addCardExp(card, use(request, PropUseEffect::CardExp, row[1]));
        fed.push(card.expRow(request.data));
    }
    return {{"cards", fed}};
}

Value sell(Request& request) {
    return request.player().sell(Shelf::Props, request.rows("playerPropsIds", 2),
                                 [&](const Stack& stack, int count, int) {
                                     const PropsRow& prop = request.data.PropsData.at(stack.sysId);
                                     // A sellType of 0 marks a prop that cannot be sold.
                                     require(prop.sellType != 0, "该物品无法出售");
                                     return count * prop.price;
                                 });
}

} // namespace

void addPropsModule(Modules& modules) {
    modules.on(NetModule::props::usedenergy, useEnergy);
    modules.on(NetModule::props::usedexp, useExp);
    modules.on(NetModule::props::usedshake, useActionPoints);
    modules.on(NetModule::props::usedcard, feedCards);
    modules.on(NetModule::props::sell, sell);
}

} // namespace qm::server
