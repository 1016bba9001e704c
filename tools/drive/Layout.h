#pragma once

#include <string>
#include <vector>

namespace qm::drive {

/// What a player would find badly laid out in sight: a text that leaves its own box, the window or the picture that it
/// stands on, and two texts that overlap. One line for each, with the texts' places on the design area. A text in a
/// clipping list may run past the list's edge, which is how lists scroll.
std::vector<std::string> layoutFaults();

} // namespace qm::drive
