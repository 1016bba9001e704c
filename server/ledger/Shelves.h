#pragma once

#include "rules/GoodsKinds.h"
#include "server/core/Request.h"
#include "server/ledger/Reward.h"

#include <string_view>
#include <vector>

namespace qm::server {

/// Goods on a shelf of a shop: a row of the content's goods, as it was put on sale. No whole card is sold, since the
/// replies to a purchase have no field for it.
struct Slot {
    int id = 0;
    NodeType type{};
    int goodsId = 0;
    int num = 0;
    Amount gold = 0;
    Amount money = 0;
    Amount rareMetal = 0;
    bool sold = false;

    /// The store's row: [id, type, goods, count, gold, money, sold, discount].
    Value row() const { return Value::row(id, type, goodsId, num, gold, money, sold ? 1 : 0, 0); }
    /// The sea market's row: [id, type, goods, count, rare metal, sold, discount].
    Value seaRow() const { return Value::row(id, type, goodsId, num, rareMetal, sold ? 1 : 0, 0); }
    Reward goods() const;

    void fields(auto& field) {
        field("id", id)("type", type)("goodsId", goodsId)("num", num)("gold", gold)("money", money);
        field("rareMetal", rareMetal)("sold", sold);
    }
};

/// Fills `shelves` shelves from the content's list `goods`, each with one of the goods that suit it and the player's
/// level, and no two the same. `lastId` numbers the slots, so that no slot id is used twice and a purchase from an
/// old list buys nothing from the new one.
std::vector<Slot> stockShelves(Request& request, std::string_view goods, int shelves, int& lastId);

} // namespace qm::server
