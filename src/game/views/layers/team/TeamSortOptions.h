#pragma once

#include "game/views/public/layer/SortPicker.h"

#include <functional>

namespace qm {

/// The orders of the team screen's cards, in a picker that starts closed behind its button. No screen adds it yet: its
/// host gives what turns its own list's touches on and off.
SortPicker::Options teamSortOptions(std::function<void(bool enabled)> setListTouch);

} // namespace qm
