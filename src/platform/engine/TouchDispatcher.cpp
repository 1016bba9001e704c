/*
 * Turns finger events into listener calls. `begin` lists candidates in the reverse of drawing
 * order and keeps those that take the touch as claims; `move` and `end` walk the claims in that
 * order. An empty handle marks a claim as finished, whether its node was removed or its last
 * callback is due. Callbacks may cancel the finger meanwhile, so a dispatch holds its own share of
 * the `Finger`.
 */
#include "platform/engine/TouchDispatcher.h"

#include "platform/core/Diagnostics.h"
#include "platform/engine/Node.h"

#include <tuple>

namespace qm {
namespace {

void notify(const std::function<void(const Touch&)>& callback, const Touch& touch) {
    if (callback)
        std::ignore = guarded([&] { callback(touch); });
}

} // namespace

// Mirrors `drawTree`: children of order 0 and up from the last, then this node, then the negative
// ones. An invisible node, or a clipping one that the point misses, shuts out its whole branch.
void TouchDispatcher::collect(Node& node, Vec2 point, std::vector<Claim>& candidates) {
    if (!node.visible_ || (node.clipping_ && !node.containsWorldPoint(point)))
        return;
    auto child = node.children_.rbegin();
    for (; child != node.children_.rend() && (*child)->z_ >= 0; ++child)
        collect(**child, point, candidates);
    for (const auto& listener : node.listeners_)
        candidates.push_back({node, listener.get()});
    for (; child != node.children_.rend(); ++child)
        collect(**child, point, candidates);
}

// Behind a swallower, only its ancestors that see through children still count. A node is not its
// own ancestor, so a second listener on the swallower is cut off too.
bool TouchDispatcher::reaches(const Claim& claim, const Node* swallower) {
    return !swallower || (claim.listener->seesThroughChildren && claim.node->isAncestorOf(*swallower));
}

std::shared_ptr<TouchDispatcher::Finger> TouchDispatcher::find(int finger) const {
    const auto found = fingers_.find(finger);
    return found == fingers_.end() ? nullptr : found->second;
}

void TouchDispatcher::begin(int finger, Vec2 point) {
    cancel(finger);
    const auto down = fingers_[finger] = std::make_shared<Finger>(Finger{{finger, point, point, point}});
    std::ignore = guarded([&] { observers.emit(TouchPhase::Began, down->touch); });

    std::vector<Claim> candidates;
    collect(root_, point, candidates);
    const Node* swallower = nullptr;
    for (const Claim& candidate : candidates) {
        const Node* node = candidate.node.get();
        if (!node || !candidate.listener->enabled || !reaches(candidate, swallower))
            continue;
        bool taken = false;
        std::ignore = guarded([&] { taken = !candidate.listener->began || candidate.listener->began(down->touch); });
        if (taken)
            down->claims.push_back(candidate);
        if (taken && candidate.listener->swallow)
            swallower = node;
        // `began` may have cancelled this finger or begun it anew. A claim just added came too
        // late for that `cancel`, so it is ended here; those already cancelled have empty handles.
        if (find(finger) != down)
            return cancelClaims(*down);
    }
}

void TouchDispatcher::move(int finger, Vec2 point) {
    const auto down = find(finger);
    if (!down)
        return;
    down->touch.previous = std::exchange(down->touch.location, point);
    std::ignore = guarded([&] { observers.emit(TouchPhase::Moved, down->touch); });

    const Node* swallower = nullptr;
    for (const Claim& claim : down->claims) {
        const Node* node = claim.node.get();
        if (!node || !reaches(claim, swallower))
            continue;
        notify(claim.listener->moved, down->touch);
        if (claim.listener->swallow)
            swallower = node;
    }
}

void TouchDispatcher::end(int finger, Vec2 point) {
    const auto down = find(finger);
    if (!down)
        return;
    down->touch.previous = std::exchange(down->touch.location, point);
    std::ignore = guarded([&] { observers.emit(TouchPhase::Ended, down->touch); });

    const Node* swallower = nullptr;
    for (Claim& claim : down->claims) {
        const Node* node = claim.node.get();
        if (!node || !reaches(claim, swallower))
            continue;
        // Emptied before the call, so that no later cancel reaches a listener that got `ended`.
        // Claims skipped by `reaches` keep their handles and get `cancelled` at the bottom.
        claim.node.reset();
        notify(claim.listener->ended, down->touch);
        if (claim.listener->swallow)
            swallower = node;
    }
    fingers_.erase(finger);
    cancelClaims(*down);
}

void TouchDispatcher::cancel(int finger) {
    if (const auto down = find(finger)) {
        // Erased first, so that a nested `cancel` from a callback finds nothing to do.
        fingers_.erase(finger);
        std::ignore = guarded([&] { observers.emit(TouchPhase::Cancelled, down->touch); });
        cancelClaims(*down);
    }
}

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty())
        cancel(fingers_.begin()->first);
}

void TouchDispatcher::cancelInside(const Node& node, const Touch& touch) {
    if (const auto down = find(touch.id))
        cancelClaims(*down, &node);
}

// Without `ancestor`, every open claim ends. With it, only claims beneath that node do; its own
// stays, so a drag can go on.
void TouchDispatcher::cancelClaims(Finger& finger, const Node* ancestor) {
    for (Claim& claim : finger.claims) {
        if (claim.node && (!ancestor || ancestor->isAncestorOf(*claim.node))) {
            claim.node.reset();
            notify(claim.listener->cancelled, finger.touch);
        }
    }
}

} // namespace qm
