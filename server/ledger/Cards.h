#pragma once

#include "platform/core/Value.h"
#include "rules/CardRecord.h"
#include "rules/tables/StaticData.h"

#include <map>
#include <string>

namespace qm::server {

/// One of a player's heroes. Its combat power is not kept, but worked out when it is asked for.
struct OwnedCard : CardRecord {
    int combat(const StaticData& data) const;
    /// The card row and the card exp row of the wire.
    Value row(const StaticData& data) const;
    Value expRow(const StaticData& data) const { return CardExpRow{id, exp, level, combat(data)}.toRow(); }

    void fields(auto& field) {
        field("id", id)("cardId", cardId)("exp", exp)("level", level)("star", star);
        field("slots", props.items)("skills", skill.items);
    }
};

/// The portrait of a card form, as `Account::picTag` holds it.
inline std::string picTagOf(const CardRow& form) {
    return std::to_string(form.type) + ',' + std::to_string(form.image);
}

/// A player's heroes. None is ever removed.
struct Cards {
    /// By player card id, which is the order of their arrival.
    std::map<int, OwnedCard> owned;

    /// Refuses an id that is not the player's.
    OwnedCard& byId(int id);
    /// The player's form of the hero that this form belongs to, or null.
    OwnedCard* ofHero(const CardRow& form);
    Value rows(const StaticData& data) const;

    static constexpr auto kind = "cards";
    void fields(auto& field) { field("owned", owned); }
};

} // namespace qm::server
