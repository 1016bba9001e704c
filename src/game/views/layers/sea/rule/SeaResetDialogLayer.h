#pragma once

#include "game/views/public/layer/WindowDialog.h"

namespace qm {

/// Asks whether to start the sea's run again from post 1. Either button closes it, the confirm button after asking for
/// the reset; so does a touch outside it, without a reset.
class SeaResetDialogLayer : public WindowDialog {
public:
    SeaResetDialogLayer(std::function<void()> startReset, std::function<void()> close);
};

} // namespace qm
