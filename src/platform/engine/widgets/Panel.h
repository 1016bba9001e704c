#pragma once

#include "platform/engine/widgets/Pressable.h"

namespace qm {

/// A rectangle that holds other nodes, anchored at its lower left. It can have a colour, clip, and take touches.
class Panel : public Node, public Pressable {
public:
    explicit Panel(Size size = {}, Color background = {0, 0, 0, 0})
        : Node(size), Pressable(static_cast<Node&>(*this)), background_(background) {}

    using Node::setClipping;

protected:
    void draw(Canvas& canvas) override;

private:
    Color background_;
};

} // namespace qm
