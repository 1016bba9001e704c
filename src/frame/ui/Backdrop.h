#pragma once

#include <string_view>

namespace qm {

class Node;
class Sprite;

namespace ui {

/// Adds a picture around the middle of the design area, scaled in proportion until it covers the whole window.
Sprite& addBackdrop(Node& parent, std::string_view path);

} // namespace ui

} // namespace qm
