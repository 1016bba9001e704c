#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

struct EquipmentRow;

/// One piece of the catalogue, around its origin: what it gives and how many the bag holds. Its panel takes the
/// touches that land on it.
class IllEquipmentLayer : public Node {
public:
    /// `onMake` hears of its button, with the id of the piece on display.
    IllEquipmentLayer(int equipmentId, std::function<void(int equipmentId)> onMake);

    void fun_Refresh(int equipmentId);

private:
    void addHeading(const EquipmentRow& piece);
    void addBonuses(const EquipmentRow& piece);

    std::function<void(int)> onMake_;
};

} // namespace qm
