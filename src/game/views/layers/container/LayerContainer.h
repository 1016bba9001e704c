#pragma once

#include "platform/engine/Node.h"

namespace qm {

class TouchEffectLayer;

/// All of the game scene after the prelude: the containers, on the design area in the middle of the window, and the
/// pictures that fill the margins around it.
class LayerContainer : public Layer {
public:
    Handle<TouchEffectLayer> mTouchEffectLayer;

    LayerContainer();

    /// Shows or hides the left and right pictures, if there are any. Battles use the whole width.
    void showFrame() { sideFrame_->setVisible(true); }
    void hideFrame() { sideFrame_->setVisible(false); }

protected:
    void entered() override;

private:
    void addFrame();
    template <class T>
    T& stack(int z);

    Handle<Node> sideFrame_;
};

/// Throws outside the game scene, and during its prelude.
LayerContainer& layerContainer();

} // namespace qm
