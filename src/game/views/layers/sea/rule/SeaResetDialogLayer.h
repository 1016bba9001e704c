#pragma once

#include "game/views/layers/sea/main/SeaDialog.h"

namespace qm {

/// Asks whether to start the sea's run again from post 1. Either button closes it, the confirm button after asking for
/// the reset; so does a touch outside it, without a reset.
class SeaResetDialogLayer : public SeaDialog {
public:
    SeaResetDialogLayer(std::function<void()> startReset, std::function<void()> close);
};

} // namespace qm
