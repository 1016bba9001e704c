#pragma once

#include "game/views/public/layer/WindowDialog.h"

namespace qm {

/// What the exchange's popups share: the wide window in the middle of what the heads-up bar leaves, over a light veil.
class ExchangePopup : public WindowDialog {
public:
    /// The window, in the middle of what the heads-up bar leaves.
    static constexpr Size kWindow{600, 480};

    void close_Layer() { removeFromParent(); }

protected:
    ExchangePopup();

    /// Runs when a tap on the mask is about to close the popup.
    virtual void closedByMask() {}

    /// From the window's lower left corner to the screen.
    static Vec2 at(Vec2 inWindow);
};

} // namespace qm
