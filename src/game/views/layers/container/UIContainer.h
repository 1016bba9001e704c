#pragma once

#include "frame/base/BaseContainer.h"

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

/// Shows the fight container in place of the root container and the heads-up bar, or the other way round.
void fun_ShowFight(bool on);
/// Shows the UI container without the heads-up bar.
void fun_ShowNewer();

} // namespace qm
