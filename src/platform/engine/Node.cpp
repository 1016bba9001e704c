/*
 * Keeps the scene tree and draws it. `adopt` passes the parent's scene state on to a new subtree;
 * `removeFromParent` runs the exit callbacks, empties the handles and leaves the memory to the
 * engine until the frame is over. `children_` stays sorted by `z_`, on which drawing and touch
 * dispatch rely. `entered` and `exiting` may change the tree, so the walks that call them go over
 * a copy of the list.
 */
#include "platform/engine/Node.h"

#include "platform/core/Diagnostics.h"
#include "platform/engine/ActionStep.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace qm {

// Held by pointer, so that a step may call `run` and grow `actions_` while `advanceActions` still
// refers to its entry.
struct Node::RunningAction {
    ActionId id;
    Action action;
    double elapsed = 0;
    bool begun = false;
    bool stopped = false;
};

Node::Node() = default;

Node::Node(Size size) : size_(size) {}

Node::~Node() {
    // The derived parts are gone already: nothing that the children's destructors do may reach this node.
    endLifetime();
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    if (!child)
        throw std::invalid_argument("no node to add");
    Node& added = *child;
    added.parent_ = this;
    insertByOrder(std::move(child));
    // A removed parent may still be running a callback that adds nodes; they end at once instead
    // of entering.
    if (!alive())
        added.endLifetimes();
    else if (inScene_)
        added.enterScene();
    return added;
}

void Node::insertByOrder(std::unique_ptr<Node> child) {
    // Goes after equals: with orders 0, 0, 5, a new 0 becomes the third.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::takeFromParent() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::removeFromParent() {
    if (!parent_ || std::exchange(leaving_, true))
        return;
    // `exiting` runs while handles still work, and a removal it asks for again stops at
    // `leaving_`. `parent_` is cleared last because `takeFromParent` reads it.
    exitScene();
    endLifetimes();
    Engine::fun_Instance().freeAfterFrame(takeFromParent());
    parent_ = nullptr;
}

void Node::removeAllChildren() {
    for (Node* child : children())
        child->removeFromParent();
}

void Node::moveToParent(Node& parent) {
    if (!parent_ || &parent == this || isAncestorOf(parent))
        throw std::logic_error("a node can only move from one parent to another outside itself");
    // Between two parents in the scene, `inScene_` stays set and no callback runs. Otherwise
    // `exiting` may remove this node, hence the test of `alive`.
    if (!parent.inScene_)
        exitScene();
    if (alive())
        parent.adopt(takeFromParent());
}

void Node::enterScene() {
    if (inScene_ || !alive())
        return;
    // Set before the callback, so that a child added in `entered` enters through `adopt`, and the
    // loop then passes over it.
    inScene_ = true;
    std::ignore = guarded([this] { entered(); });
    for (Node* child : children())
        child->enterScene();
}

void Node::exitScene() {
    if (!std::exchange(inScene_, false))
        return;
    for (Node* child : children())
        child->exitScene();
    std::ignore = guarded([this] { exiting(); });
}

void Node::endLifetimes() {
    endLifetime();
    for (const auto& child : children_)
        child->endLifetimes();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes(children_.size());
    std::ranges::transform(children_, nodes.begin(), &std::unique_ptr<Node>::get);
    return nodes;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

bool Node::isAncestorOf(const Node& node) const {
    return node.parent_ && (node.parent_ == this || isAncestorOf(*node.parent_));
}

// `z_` changes before the node is put back, as the insertion sorts by it. A changed order puts it
// last among its new equals; an unchanged one keeps its place.
void Node::setZOrder(int z) {
    if (std::exchange(z_, z) != z && parent_)
        parent_->insertByOrder(takeFromParent());
}

void Node::setSize(Size size) {
    if (std::exchange(size_, size) != size)
        resized();
}

bool Node::isShown() const {
    return inScene_ && visible_ && (!parent_ || parent_->isShown());
}

// Places the anchor on the position. For size 100 by 50, a middle anchor and position (200, 100),
// the pivot is (50, 25) and the origin (150, 75), or (100, 50) at scale 2. `pivotOnly_` adds the
// pivot first, which gives (200, 100) at scale 1.
Transform Node::transform() const {
    const Vec2 pivot = size_.at(anchor_);
    Transform result = Transform::of(pivotOnly_ ? position_ + pivot : position_, rotation_, scale_);
    result.origin -= result.applyToOffset(pivot);
    return result;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

ActionId Node::run(Action action) {
    const ActionId id = Engine::fun_Instance().nextActionId();
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{id, std::move(action)}));
    return id;
}

// Only marks the action; `advanceActions` erases it after its loop, so a step may stop any action
// without shifting the list.
void Node::stopAction(ActionId id) {
    for (const auto& running : actions_)
        running->stopped = running->stopped || running->id == id;
}

void Node::stopAllActions() {
    for (const auto& running : actions_)
        running->stopped = true;
}

bool Node::isRunning(ActionId id) const {
    return std::ranges::any_of(actions_, [id](const auto& running) { return running->id == id && !running->stopped; });
}

bool Node::hasActions() const {
    return !std::ranges::all_of(actions_, &RunningAction::stopped);
}

void Node::collectActive(std::vector<Node*>& active) {
    if (updating_ || !actions_.empty())
        active.push_back(this);
    for (const auto& child : children_)
        child->collectActive(active);
}

void Node::advanceActions(double seconds) {
    // The count is fixed first, so an action started by a step waits for the next call. The flags
    // are read each round, as a step may remove or pause the node.
    for (std::size_t i = 0, count = actions_.size(); i < count && inScene_ && !actionsPaused_; ++i) {
        RunningAction& running = *actions_[i];
        if (running.stopped)
            continue;
        bool ended = true; // an action that throws is over
        std::ignore = guarded([&] {
            ActionStep& step = running.action.step();
            if (!std::exchange(running.begun, true))
                step.begin(*this);
            running.elapsed += seconds;
            ended = step.playTo({*this, running.stopped}, running.elapsed);
        });
        running.stopped = running.stopped || ended;
    }
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
}

TouchListener& Node::listenTouches(TouchListener listener) {
    return *listeners_.emplace_back(std::make_unique<TouchListener>(std::move(listener)));
}

void Node::drawTree(Canvas& canvas, const Transform& parentTransform, Color inherited) {
    if (!visible_)
        return;
    const Transform world = parentTransform * transform();
    const Color tint = color_ * inherited;
    // Without `cascadeOpacity_`, an opacity of 0 hides this node alone; with it, the alpha passed
    // on is 0 and the whole branch is skipped.
    const Color passedOn = (cascadeColor_ ? tint : inherited).withAlpha(cascadeOpacity_ ? tint.a : inherited.a);
    if (passedOn.a == 0)
        return;

    const Rect outerClip = canvas.clip();
    if (clipping_) {
        const Rect clip = outerClip.intersection(world.apply(localBounds()));
        if (clip.empty())
            return;
        canvas.setClip(clip);
    }
    // One iterator serves both loops, as the list is sorted. It stays in use across `draw`, so
    // `draw` must not change the tree.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->drawTree(canvas, world, passedOn);
    if (tint.a != 0) {
        canvas.setPen(world, tint);
        std::ignore = guarded([&] { draw(canvas); });
    }
    for (; child != children_.end(); ++child)
        (*child)->drawTree(canvas, world, passedOn);
    if (clipping_)
        canvas.setClip(outerClip);
}

Layer::Layer() : Node(kDesignSize) {
    setAnchor(Anchor::center);
    setAnchorIsPivotOnly(true);
}

Scene::Scene() : Node(windowSize()) {}

} // namespace qm
