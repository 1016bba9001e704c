/*
 * Draws a shop's slots from the content's goods, and turns a slot into the reward it stands for.
 */
#include "server/ledger/Shelves.h"

#include <algorithm>

namespace qm::server {

Reward Slot::goods() const {
    Reward reward;
    // A type not named here is counted as an equipment fragment.
    Reward::Counts& counts = type == NodeType::CardFragment ? reward.fragments
                             : type == NodeType::Equipment  ? reward.equips
                             : type == NodeType::Prop       ? reward.props
                                                            : reward.equipFragments;
    counts[goodsId] = num;
    return reward;
}

std::vector<Slot> stockShelves(Request& request, std::string_view goods, int shelves, int& lastId) {
    const int level = request.player().account().level;
    std::vector<Slot> slots;
    for (int shelf = 1; shelf <= shelves; ++shelf) {
        const auto weight = [&](const Value& row) {
            // Without `toLevel` a row has no upper limit, since the player's own level stands in
            // for it.
            const bool suits = row["firstShelf"].toInt() <= shelf && shelf <= row["lastShelf"].toInt() &&
                               row["fromLevel"].toInt() <= level && level <= row["toLevel"].toInt(level);
            // Goods already drawn weigh nothing, even when another row sells them too.
            return suits && std::ranges::count(slots, row["goodsId"].toInt(), &Slot::goodsId) == 0 ? 1.0 : 0.0;
        };
        auto slot = request.dice.pick(request.settings(goods).items(), weight).as<Slot>();
        // From a `lastId` of 12, three shelves get 13, 14 and 15.
        slot.id = ++lastId;
        slots.push_back(slot);
    }
    return slots;
}

} // namespace qm::server
