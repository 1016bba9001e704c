#pragma once

#include "platform/engine/nodes/Shapes.h"

namespace qm::ui {

/// The layer that draws its descendants only from its origin to its size.
using ScissorLayer = ClipNode;

} // namespace qm::ui
