#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

struct CardRow;

/// Dims the window and takes every touch that reaches it. One that begins outside `inside`, in the parent's space,
/// plays the close sound and calls `close` a moment later.
Node& addClosingVeil(Node& parent, Rect inside, std::function<void()> close);

/// The stars of a card in a row around `middle`.
void addCardStars(Node& parent, const CardRow& card, Vec2 middle, double step, double scale);

} // namespace qm
