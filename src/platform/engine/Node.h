#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Handle.h"
#include "platform/engine/Action.h"
#include "platform/engine/Touch.h"
#include "platform/engine/Transform.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Canvas;

/// The area that screens are laid out on. The window is this large, or larger in one direction.
inline constexpr Size kDesignSize{960, 640};

/// One element of the scene tree. Its own space has the origin at its lower left; its anchor is the point of its size
/// that lies on its position, and about which it scales and turns.
///
/// A parent owns its children; everything else holds a `Handle`. When a node is removed, the handles to it and to its
/// descendants read as empty at once, and their actions, timers and listeners end, but the memory stays until the
/// frame is over. So a callback may remove any node, its own included, and go on to its end.
class Node : public Owner {
public:
    Node();
    explicit Node(Size size);
    ~Node() override;

    /// Makes a child, at z order 0: `auto& icon = add<Sprite>("common/gold.png");`.
    template <std::derived_from<Node> T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// Makes a child at a position.
    template <std::derived_from<Node> T = Node, class... Args>
    T& addAt(Vec2 position, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->setPosition(position);
        return addChild(std::move(child));
    }
    /// Takes a node that was made beforehand. Without `z` it keeps its z order.
    template <std::derived_from<Node> T>
    T& addChild(std::unique_ptr<T> child) {
        return static_cast<T&>(adopt(std::move(child)));
    }
    template <std::derived_from<Node> T>
    T& addChild(std::unique_ptr<T> child, int z) {
        child->setZOrder(z);
        return addChild(std::move(child));
    }

    /// Ends this node. Does nothing to one without a parent.
    void removeFromParent();
    void removeAllChildren();
    /// Gives this node, which must have a parent, another one. It lives on, with its position as a number.
    void moveToParent(Node& parent);

    Node* parent() const { return parent_; }
    /// A copy of the list, in drawing order, so that the caller may add and remove while walking it.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return children_.size(); }
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    bool isAncestorOf(const Node& node) const;

    /// Children are drawn by rising z order, equal ones in the order of their arrival, negative ones before the parent.
    int zOrder() const { return z_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(double x, double y) { position_ = {x, y}; }
    void setPositionX(double x) { position_.x = x; }
    void setPositionY(double y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// When set, the position is the node's lower left, and the anchor is only the pivot of scale and rotation.
    void setAnchorIsPivotOnly(bool pivotOnly) { pivotOnly_ = pivotOnly; }
    Size size() const { return size_; }
    void setSize(Size size);
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    void setScale(double x, double y) { scale_ = {x, y}; }
    void setScaleX(double x) { scale_.x = x; }
    void setScaleY(double y) { scale_.y = y; }
    /// In degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it is in the scene, and it and all its ancestors are visible.
    bool isShown() const;
    /// The tint. Its alpha is neither set nor read: that is the opacity.
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_ = color_.withAlpha(opacity); }
    /// Makes the tint, or the opacity, reach all descendants. Both are off at first.
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    bool isClipping() const { return clipping_; }

    /// From this node's space to its parent's.
    Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 point) const { return worldTransform().apply(point); }
    Vec2 toLocal(Vec2 worldPoint) const { return worldTransform().inverse().apply(worldPoint); }
    /// What it covers in its own space: by default its size, from the origin.
    virtual Rect localBounds() const { return {{}, size_}; }
    /// In the parent's space.
    Rect boundingBox() const { return transform().apply(localBounds()); }
    Rect worldBounds() const { return worldTransform().apply(localBounds()); }
    bool containsWorldPoint(Vec2 point) const { return localBounds().contains(toLocal(point)); }

    /// Starts an action. It takes its first step in the next frame in which the node is in the scene.
    ActionId run(Action action);
    void stopAction(ActionId id);
    void stopAllActions();
    bool isRunning(ActionId id) const;
    bool hasActions() const;
    /// Holds this node's actions, also those started later, but not its children's.
    void pauseActions() { actionsPaused_ = true; }
    void resumeActions() { actionsPaused_ = false; }

    /// Adds a listener, which lives as long as the node. Keep the reference to change `swallow` or `enabled` later.
    TouchListener& listenTouches(TouchListener listener);
    /// Takes every touch, so that nothing drawn beneath this node gets one.
    TouchListener& blockTouches() { return listenTouches({.swallow = true}); }
    bool listensToTouches() const { return !listeners_.empty(); }

    /// The picture's path and the text that this node itself shows, if any: for journeys and failure reports.
    virtual std::string_view shownPicture() const { return {}; }
    virtual std::string_view shownText() const { return {}; }

protected:
    /// It has come into the scene: called before its children's. The constructor has run to its end.
    virtual void entered() {}
    /// It is leaving the scene, and is still whole: called after its children's. Not called at the end of a run.
    virtual void exiting() {}
    virtual void resized() {}

    /// Asks for `update` in every frame in which game time passes and the node is in the scene.
    void setUpdating(bool updating) { updating_ = updating; }
    virtual void update(double /*seconds*/) {}

    /// Draws this node alone, in its own space. It must not change the tree.
    virtual void draw(Canvas& /*canvas*/) {}
    /// Cuts the drawing of this node and its descendants, and their touches, to `localBounds`.
    void setClipping(bool clipping) { clipping_ = clipping; }

private:
    friend class Engine;
    friend class TouchDispatcher;
    struct RunningAction;

    Node& adopt(std::unique_ptr<Node> child);
    void insertByOrder(std::unique_ptr<Node> child);
    std::unique_ptr<Node> takeFromParent();
    void enterScene();
    void exitScene();
    void endLifetimes();

    void collectActive(std::vector<Node*>& active);
    void advanceActions(double seconds);
    void drawTree(Canvas& canvas, const Transform& parentTransform, Color inherited);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    double rotation_ = 0;
    Color color_;
    int z_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    bool pivotOnly_ = false;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    bool clipping_ = false;
    bool updating_ = false;
    bool actionsPaused_ = false;
    /// Whether it hangs in the running scene or the overlay. Only then do its actions run.
    bool inScene_ = false;
    bool leaving_ = false;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::vector<std::unique_ptr<TouchListener>> listeners_;
};

/// A node as large as the design area. Its position is its lower left, and it scales and turns about its middle.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on display. The engine runs one at a time; its space is the world's.
class Scene : public Node {
public:
    Scene();
};

/// Removes the node behind a handle, if it is still there.
template <class T>
void removeNode(const Handle<T>& node) {
    if (node)
        node->removeFromParent();
}

} // namespace qm
