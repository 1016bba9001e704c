/*
 * Builds the dimming veil and the frame picture, and keeps the frame's bounding box, against which
 * the end of a touch, turned into local coordinates, is tested before closing.
 */
#include "game/views/layers/sea/main/SeaDialog.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {

SeaDialog::SeaDialog(std::string_view framePicture, std::function<void()> close) : close_(std::move(close)) {
    add<Veil>(ui::kDimOpacity);
    frame_ = ui::createSprite({.pic = framePicture, .pos = {0, -10}, .parent = this}).boundingBox();
    blockTouches().ended = [this](const Touch& touch) {
        if (!frame_.contains(toLocal(touch.location)) && close_)
            close_();
    };
}

} // namespace qm
