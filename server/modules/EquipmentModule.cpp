/*
 * Lets a player put equipment on a hero, make pieces and sell them. All three work on the Equips
 * shelf of the bag, whose stacks hold whole pieces and fragments of the same item, and read
 * prices, levels and recipes from the static data.
 */
#include "rules/EquipmentRules.h"
#include "server/core/Modules.h"

namespace qm::server {
namespace {

using Shelf = Bag::Shelf;

Value wear(Request& request) {
    const Player player = request.player();
    OwnedCard& card = player.cards().byId(request.number("playerCardId"));
    const int slot = request.number("position", 1, kEquipSlots);
    require(!card.wears(slot), "这个位置已经穿上装备");
    // The client names just the slot. Which piece belongs there follows from the hero's own row,
    // so no other piece can be worn.
    const int equipId = request.data.BrokenData.at(card.cardId).slaveCard[slot];
    const EquipmentRow& piece = existing(request.data.EquipmentData.find(equipId));
    require(card.level >= piece.level, "英雄等级不足，无法穿戴该装备");

    player.bag().of(Shelf::Equips, equipId).take(1);
    // The entry with zero energy is the sole change made to the card here.
    card.setEnchantEnergy(slot, 0);
    player.did(Deed::Kind::WearEquipment, 1, equipId);
    return {{"combat", card.combat(request.data)}};
}

Value make(Request& request) {
    const Player player = request.player();
    const EquipmentRow& piece = existing(request.data.EquipmentData.find(request.number("equipmentId")));
    Stack& made = player.bag().of(Shelf::Equips, piece.sysId);
    const std::vector<IdCount> recipe = recipeOf(piece);
    if (recipe.empty()) {
        require(piece.needNum > 0, "这件装备不能合成");
        // Without a recipe, the piece is made of its own fragments: no whole pieces are taken, and
        // needNum fragments are.
        made.take(0, piece.needNum);
    }
    for (const auto& [equipId, count] : recipe)
        player.bag().of(Shelf::Equips, equipId).take(count);
    player.payGold(piece.needGold);
    ++made.num;
    return {{"gold", player.account().gold}, {"playerBackpackId", made.id}};
}

Value sell(Request& request) {
    return request.player().sell(Shelf::Equips, request.rows("playerEquipIds", 3),
                                 [&](const Stack& stack, int pieces, int fragments) {
                                     const EquipmentRow& piece = request.data.EquipmentData.at(stack.sysId);
                                     // Two pieces at 100 and five fragments at 10 bring 250.
                                     return pieces * piece.price + fragments * fragmentPrice(piece);
                                 });
}

} // namespace

void addEquipmentModule(Modules& modules) {
    modules.on(NetModule::equipment::change, wear);
    modules.on(NetModule::equipment::synthesis, make);
    modules.on(NetModule::equipment::sell, sell);
}

} // namespace qm::server
