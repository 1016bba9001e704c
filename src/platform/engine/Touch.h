#pragma once

#include "platform/core/Geometry.h"

#include <functional>

namespace qm {

/// One finger, or the mouse. Its points are in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What a node does with touches. A new touch is offered to the listeners of the visible nodes, from the one drawn last
/// to the one drawn first; the listener decides whether it lies on the node. One that takes it gets its moves and then
/// exactly one of `ended` and `cancelled`, unless its node is removed first.
struct TouchListener {
    /// Returns whether it takes the touch. When absent, every touch is taken.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Keeps the touches it takes from the listeners beneath. It is read anew after each call, so it may change while a
    /// touch is down; a listener that is cut off from the end of its touch gets `cancelled`.
    bool swallow = false;
    /// Also gets the touches that a descendant swallows, as a scroll view must.
    bool seesThroughChildren = false;
    /// A disabled listener is offered no new touch.
    bool enabled = true;
};

} // namespace qm
