#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/engine/Touch.h"

#include <map>
#include <memory>
#include <vector>

namespace qm {

class Node;

/// Carries the fingers that the host reports to the listeners of a tree (see `TouchListener`). The engine owns it.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Node& root) : root_(root) {}

    // Points are in world coordinates. A finger that is not down is ignored.
    void begin(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    void end(int finger, Vec2 point);
    void cancel(int finger);
    void cancelAll();

    /// Takes a touch away from the descendants of `node`: a drag has begun, so it is no tap any more.
    void cancelInside(const Node& node, const Touch& touch);

    bool isAnyDown() const { return !fingers_.empty(); }

    /// Hears every touch event before any node does.
    Signal<TouchPhase, const Touch&> observers;

private:
    /// A listener that has taken a touch. The listener lives as long as the node.
    struct Claim {
        Handle<Node> node;
        TouchListener* listener;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    static void collect(Node& node, Vec2 point, std::vector<Claim>& candidates);
    static bool reaches(const Claim& claim, const Node* swallower);
    static void cancelClaims(Finger& finger, const Node* ancestor = nullptr);
    std::shared_ptr<Finger> find(int finger) const;

    Node& root_;
    std::map<int, std::shared_ptr<Finger>> fingers_; // shared with a dispatch in progress
};

} // namespace qm
