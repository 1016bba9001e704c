#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string_view>

namespace qm {

/// Builds, around the parent's origin and over a dimmed window, a board with a title and a close button.
void addLoginBoard(Node& parent, std::string_view picture, std::string_view titleKey, std::function<void()> close);

} // namespace qm
