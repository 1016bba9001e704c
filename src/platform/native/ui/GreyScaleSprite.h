#pragma once

#include "platform/engine/nodes/Sprite.h"

namespace qm::ui {

/// A sprite that draws every picture it is given in grey.
class GreyScaleSprite : public Sprite {
public:
    explicit GreyScaleSprite(std::string_view path) : Sprite(path) { setGrey(true); }
};

} // namespace qm::ui
