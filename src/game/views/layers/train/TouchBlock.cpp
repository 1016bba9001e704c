/*
 * Makes the touch effect layer swallow touches from the node's entry into the scene until its
 * exit.
 */
#include "game/views/layers/train/TouchBlock.h"

#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/container/TouchEffectLayer.h"

namespace qm {

void TouchBlock::entered() {
    layer_ = layerContainer().mTouchEffectLayer;
    layer_->listener.swallow = true;
}

void TouchBlock::exiting() {
    if (layer_)
        layer_->listener.swallow = false;
}

} // namespace qm
