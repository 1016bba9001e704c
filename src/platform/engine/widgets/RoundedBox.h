#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// A plain rectangle with smooth round corners, anchored at its middle, for the platform's own widgets, which have no
/// pictures. One that is no larger than its corners is a disc.
class RoundedBox : public Node {
public:
    explicit RoundedBox(Color fill, Size size = {});

protected:
    void draw(Canvas& canvas) override;

private:
    Color fill_;
};

} // namespace qm
