#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

/// The window of a ladder panel.
inline constexpr Size kLadderWindow{640, 440};

/// Adds to a panel the cover and, in the middle of the design area, the window with its title. A tap beside the window
/// closes the panel.
Node& addLadderWindow(Layer& panel, std::string_view titleKey);

} // namespace qm
