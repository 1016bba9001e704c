#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// A new player's first screen, which holds the role creation until the server has confirmed the role.
class PrewarNewerUILayer : public Layer {
public:
    PrewarNewerUILayer();
};

} // namespace qm
