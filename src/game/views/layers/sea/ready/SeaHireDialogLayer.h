#pragma once

#include "game/views/public/layer/WindowDialog.h"
#include "util/Numbers.h"

namespace qm {

/// Asks whether to hire a helper for the run, at its price in coins. Either button closes it, the confirm button after
/// asking for the hire, or after telling a player who is short how much he lacks; so does a touch outside it.
class SeaHireDialogLayer : public WindowDialog {
public:
    SeaHireDialogLayer(Amount price, std::function<void()> hire, std::function<void()> close);
};

/// The toast of a player who lacks coins for a helper.
void showGoldShortfall(Amount price);

} // namespace qm
