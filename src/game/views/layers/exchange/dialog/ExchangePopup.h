#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// What the exchange's popups share: a dim mask over the whole screen, which closes the popup when tapped, and on it
/// the window, which takes touches without closing anything.
class ExchangePopup : public Layer {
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

    Handle<Node> window_;
};

} // namespace qm
