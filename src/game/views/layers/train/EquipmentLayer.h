#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class CardInfo;
enum class EquipSlotStatus;
struct EquipmentRow;

/// The panel of a slot that is not worn, around its origin: the piece that belongs there, and one button.
class EquipmentLayer : public Node {
public:
    /// `onAction` hears the button, unless that offers a piece for which the hero's level is too low.
    explicit EquipmentLayer(std::function<void()> onAction) : onAction_(std::move(onAction)) {}

    void fun_Refresh(const CardInfo& card, int slot, EquipSlotStatus status);
    void fun_Move(Vec2 place);
    EquipSlotStatus status() const { return status_; }

private:
    void addHeader(const EquipmentRow& piece);
    void addDetails(const EquipmentRow& piece);
    void addButton(const EquipmentRow& piece, bool levelTooLow);

    std::function<void()> onAction_;
    EquipSlotStatus status_{};
};

} // namespace qm
