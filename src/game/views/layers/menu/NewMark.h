#pragma once

#include "frame/managers/SpriteFramesManager.h"
#include "game/views/public/layer/SpriteFrameAnimateLayer.h"

namespace qm {

/// The pulsing dot on a button behind which something new waits. It sits on the button's upper right when it is placed
/// on its middle.
class NewMark : public SpriteFrameAnimateLayer {
public:
    explicit NewMark(double scale = display::kSheetScale) {
        init({"main_ui_new_msg", "movie/main_ui/"}, 1, 12).setScale(scale);
        fun_Play(0.1);
    }
};

} // namespace qm
