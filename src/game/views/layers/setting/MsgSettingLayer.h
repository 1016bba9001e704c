#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// The popup of the push-message topics. Its boxes are neither stored nor sent, so each opening finds them cleared.
class MsgSettingLayer : public Layer {
public:
    MsgSettingLayer();
};

} // namespace qm
