#pragma once

#include "platform/engine/Node.h"

namespace qm {

class TouchEffectLayer;

/// While it is in the scene, the game takes no touches.
class TouchBlock : public Node {
protected:
    void entered() override;
    void exiting() override;

private:
    Handle<TouchEffectLayer> layer_;
};

} // namespace qm
