#pragma once

#include "platform/engine/nodes/Sprite.h"

namespace qm {

/// The player's head on the profile, 216 x 256 around its origin: a frame with a whole portrait.
class HeadSprite : public Node {
public:
    Handle<Sprite> image_bg;
    Handle<Sprite> image_head;

    /// The image 0 gives only the frame.
    void initHeadWithImage(int image);
    void refreshHeadImage(int image);

    Rect localBounds() const override { return Rect::around({}, size()); }
};

} // namespace qm
