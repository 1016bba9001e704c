#pragma once

#include "platform/core/Value.h"
#include "rules/tables/RewardRows.h"
#include "util/Numbers.h"

#include <map>
#include <string_view>

namespace qm::server {

/// Things to give to a player. In the content it reads `{ gold = 500, props = { 1103 = 2 } }`.
struct Reward {
    /// Counts by the id of the static row.
    using Counts = std::map<int, int>;

    Amount exp = 0;
    Amount gold = 0;
    Amount money = 0;
    Counts props;
    Counts equips;
    Counts equipFragments;
    /// Hero fragments, by the hero's first form.
    Counts fragments;
    Counts cards;

    static Reward of(const GiftBagRow& bag);
    /// The pairs of a static column, "id,count;id,count".
    static Counts counts(std::string_view pairs);

    Reward& operator+=(const Reward& other);

    void fields(auto& field) {
        field("exp", exp)("gold", gold)("money", money)("props", props)("equips", equips);
        field("equipFragments", equipFragments)("fragments", fragments)("cards", cards);
    }
};

/// What a reward came to, as the client's reward applier reads it: amounts, and rows with the counts that were added.
/// It converts to the fields of a reply.
struct Receipt {
    Amount exp = 0;
    Amount gold = 0;
    Amount money = 0;
    Value props = Value::array();
    Value equips = Value::array();
    Value fragments = Value::array();
    Value cards = Value::array();

    void fields(auto& field) {
        field("exp", exp)("gold", gold)("money", money)("props", props)("equips", equips);
        field("fragments", fragments)("cards", cards);
    }
};

} // namespace qm::server
