#pragma once

#include "util/Numbers.h"

#include <vector>

namespace qm {

class Value;

/// The sweep scroll, and the premium money that one costs where the bag has too few.
inline constexpr int kSweepScrollId = 1103;
inline constexpr Amount kSweepScrollPrice = 1;

// The stacks of a bag as the wire carries them. `id` is the player's own id of the stack, which it keeps for good.
// Reading a malformed row throws ValueError; an absent list has no rows.

/// The row [id, propsId, num].
struct PropStack {
    int id = 0;
    int propsId = 0;
    int num = 0;

    static std::vector<PropStack> fromRows(const Value& rows);
    Value toRow() const;
    bool operator==(const PropStack&) const = default;
};

/// The row [id, equipId, num, fragNum]: the whole pieces and the fragments of one kind of equipment.
struct EquipStack {
    int id = 0;
    int equipId = 0;
    int num = 0;
    int fragNum = 0;

    static std::vector<EquipStack> fromRows(const Value& rows);
    Value toRow() const;
    bool operator==(const EquipStack&) const = default;
};

/// The row [id, cardId, num]: the fragments of one hero.
struct FragmentStack {
    int id = 0;
    int cardId = 0;
    int num = 0;

    static std::vector<FragmentStack> fromRows(const Value& rows);
    Value toRow() const;
    bool operator==(const FragmentStack&) const = default;
};

/// The lists `props`, `equips` and `fragments` of a reply. Its action says whether they hold totals or amounts.
struct BagRows {
    std::vector<PropStack> props;
    std::vector<EquipStack> equips;
    std::vector<FragmentStack> fragments;

    static BagRows read(const Value& reply);
    Value write() const;
};

} // namespace qm
