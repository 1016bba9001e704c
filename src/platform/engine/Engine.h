#pragma once

#include "platform/core/Run.h"
#include "platform/engine/Node.h"
#include "platform/engine/TouchDispatcher.h"

#include <memory>
#include <vector>

namespace qm {

class Display;

/// Runs the scene tree on a display, which outlives it. The host emplaces it in the run right after `Files` (and a
/// simulated `Clock`, if any), and then calls `step` and `draw` once a frame. On a window it plays sound and loads on a
/// thread, unless the host has made the run's `Audio` and `Background` already; off screen it is silent, and the same
/// calls always give the same run.
///
/// It is among the last things of a run to go, so a node's destructor must not reach for a manager.
class Engine : public Singleton<Engine> {
public:
    explicit Engine(Display& display);
    ~Engine();

    Display& display() const { return display_; }
    Canvas& canvas() const { return *canvas_; }
    TouchDispatcher& touches() { return touches_; }

    /// The running scene, if any.
    Scene* scene() const { return scene_.get(); }
    /// Makes a scene and puts it in place of the running one, which is removed like any node.
    template <std::derived_from<Scene> T = Scene, class... Args>
    T& runScene(Args&&... args) {
        return static_cast<T&>(replaceScene(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Scene& replaceScene(std::unique_ptr<Scene> scene);
    /// Drawn above every scene and kept across them, in world coordinates: for toasts and the busy indicator.
    Node& overlay() const { return *overlay_; }
    /// Holds the scene and the overlay.
    const Node& root() const { return root_; }

    /// Frees the nodes that input removed since the last frame, so that the mail finds them gone. Then lets time pass:
    /// mail, timers, actions and updates, in that order, and frees the nodes that those removed.
    void step(double realSeconds);
    /// The real seconds that may pass before the next frame changes anything, unless input or mail comes first: 0 while
    /// something moves, and infinite when nothing is due.
    double restFor();
    /// Draws the tree, unless the display shows it as it is. Returns whether it drew; then `Display::present` shows it.
    bool draw();

    /// Pauses the actions of every node of the scene that has some running, and returns those nodes.
    std::vector<Handle<Node>> pauseAllActions();
    void resumeActions(const std::vector<Handle<Node>>& nodes);

private:
    friend class Node;

    void freeAfterFrame(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void freeRemoved();
    ActionId nextActionId() { return ActionId{++lastActionId_}; }

    Display& display_;
    std::unique_ptr<Canvas> canvas_;
    Node root_;
    Handle<Node> overlay_;
    Handle<Scene> scene_;
    TouchDispatcher touches_{root_};
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<Node*> active_;
    std::uint64_t lastActionId_ = 0;
};

/// The window in design points: 640 high when it is 3:2 or wider, otherwise 960 wide.
Size windowSize();

} // namespace qm
