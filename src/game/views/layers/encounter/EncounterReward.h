#pragma once

#include "game/views/public/layer/WindowDialog.h"

namespace qm {

/// The encounter's rules over its screen. A tap beside the window closes it.
class EncounterReward : public WindowDialog {
public:
    EncounterReward();
};

} // namespace qm
