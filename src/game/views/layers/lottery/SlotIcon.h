#pragma once

#include "platform/engine/nodes/Sprite.h"

namespace qm {

/// One reel symbol. A number that is no symbol shows nothing.
class SlotIcon : public Sprite {
public:
    explicit SlotIcon(int symbol);

    /// Grows as it fades away.
    void remove_FadeOut();
};

/// How everything appears in the slot machine: from an opacity that is already high.
void act_FadeIn(Node& node, int fromOpacity = 180);

} // namespace qm
