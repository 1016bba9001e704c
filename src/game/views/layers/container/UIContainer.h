#pragma once

#include "base/BaseContainer.h"

namespace qm {

/// Holds the heads-up bar.
class UIContainer : public BaseContainer {
public:
    /// What the menu logic's `fun_CreateView` added first.
    Handle<Node> MenuLayer;

    UIContainer();

    /// Hides the heads-up bar.
    void showNewer();
    void showAll();
};

/// Throws outside the game scene.
UIContainer& uiContainer();

} // namespace qm
