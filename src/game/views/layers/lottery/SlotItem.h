#pragma once

#include "platform/engine/Node.h"

namespace qm {

class IconNode;
class SlotIcon;
struct Prize;

/// The cell of one prize, around its origin. It shows the prize's reel symbol until it is revealed.
class SlotItem : public Node {
public:
    Handle<IconNode> item;

    explicit SlotItem(const Prize& prize);

    void reveal();

private:
    Handle<SlotIcon> symbol_;
};

} // namespace qm
