#pragma once

#include "platform/engine/Node.h"
#include "rules/EquipmentRules.h"

#include <optional>

namespace qm {

/// A tile that tells one bonus of a piece of equipment, or an empty one, centred on the node's position.
class EquipAttributeItem : public Node {
public:
    static constexpr Size kSize{232, 32};

    explicit EquipAttributeItem(std::optional<AttributeBonus> bonus = {}) { update_Item(bonus); }

    void update_Item(std::optional<AttributeBonus> bonus);
};

} // namespace qm
