#pragma once

#include "frame/base/BaseContainer.h"
#include "frame/base/BaseLayer.h"

#include <any>
#include <string_view>

namespace qm {

/// Holds the feature screens, and opens them by name. It begins with the home screen.
class RootContainerLayer : public BaseContainer {
public:
    RootContainerLayer();

    /// Opens the screen of that name, in any letter case. Null when none opened (an unknown name, a system that is
    /// still locked, a refused switch), and for a route that hands nothing back.
    BaseLayer* fun_Show(std::string_view name, std::any argument = {}) override;
    /// As `fun_Show`, and also opens the screens that nothing in the game leads to, for the tests that play them.
    BaseLayer* fun_Open(std::string_view name);
    /// The level gate: whether the screen may open. If not, a toast says from which level on.
    bool sysOpenHandle(std::string_view name) const;

private:
    BaseLayer* showGated(ViewRequest view);
};

/// Throws outside the game scene.
RootContainerLayer& rootContainer();

} // namespace qm
