#pragma once

#include "rules/BagRows.h"
#include "rules/tables/CardRows.h"
#include "rules/tables/ItemRows.h"

#include <optional>

namespace qm {

// The stacks of the bag, each joined with its static row. A row that is missing reads as blank, never as null.
// `sellNum` and `sellFragNum` mark what the sale being prepared takes.

struct PropsInfo : PropStack {
    const PropsRow* row;
    std::optional<int> sellNum;

    explicit PropsInfo(const PropStack& stack);
};

struct EquipmentInfo : EquipStack {
    const EquipmentRow* row;
    std::optional<int> sellNum;
    std::optional<int> sellFragNum;

    explicit EquipmentInfo(const EquipStack& stack);
};

struct FragmentInfo : FragmentStack {
    const CardRow* row;
    /// The fragments that recruiting the hero costs.
    int starNeedNum;
    std::optional<int> sellNum;

    explicit FragmentInfo(const FragmentStack& stack);
};

} // namespace qm
