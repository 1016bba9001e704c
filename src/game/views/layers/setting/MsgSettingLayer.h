#pragma once

#include "game/views/public/layer/WindowDialog.h"

namespace qm {

/// The popup of the push-message topics. Its boxes are neither stored nor sent, so each opening finds them cleared.
class MsgSettingLayer : public WindowDialog {
public:
    MsgSettingLayer();
};

} // namespace qm
