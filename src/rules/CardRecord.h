#pragma once

#include "rules/tables/CardRows.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Value;

/// What the server keeps of a card, and sends as a card row.
struct CardRecord {
    int id = 0;     ///< The id of this owned card; 0 for another player's.
    int cardId = 0; ///< Its form; changes when it advances.
    Amount exp = 0; ///< Within the level.
    int level = 0;
    /// 0 for an empty slot, otherwise the enchant energy of the worn piece plus 1.
    Numbered<int, kEquipSlots> props;
    /// The levels of the skills; 0 for one that is not open yet.
    Numbered<int, kCardSkills> skill;
    int star = 0;
    int cardCombat = 0; ///< Only the server computes it.

    /// Reads [id, cardId, exp, level, slot values, skill levels, star, combat]. Throws ValueError.
    static CardRecord fromRow(const Value& row);
    static std::vector<CardRecord> fromRows(const Value& rows);
    Value toRow() const;

    bool wears(int slot) const { return props[slot] > 0; }
    int enchantEnergy(int slot) const { return wears(slot) ? props[slot] - 1 : 0; }
    /// Puts the slot's piece on, holding that much energy.
    void setEnchantEnergy(int slot, int energy) { props[slot] = energy + 1; }
    bool wearsAll() const;

    /// Sets the slots from their comma list.
    void propParse(std::string_view propsIds);
    /// The slots as a comma list.
    std::string propParseReverse() const;

    bool operator==(const CardRecord&) const = default;
};

/// A card's new standing after it gained exp: the row [id, exp, level, combat].
struct CardExpRow {
    int id = 0;
    Amount exp = 0;
    int level = 0;
    int cardCombat = 0;

    /// Throws ValueError.
    static std::vector<CardExpRow> fromRows(const Value& rows);
    Value toRow() const;
};

} // namespace qm
