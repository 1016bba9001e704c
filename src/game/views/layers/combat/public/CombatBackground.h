#pragma once

#include "platform/engine/Node.h"

#include <vector>

namespace qm {

struct CombatSceneRow;
struct SceneDepth;

/// The scenery of a battle in three depths, which scroll at different speeds. It starts at the window's left edge.
class CombatBackground : public Node {
public:
    /// Shows nothing for a null scene.
    explicit CombatBackground(const CombatSceneRow* scene);

    /// Starts the scene's own animations.
    void startEffects();
    /// Follows a camera that moves right by that many points of the ground.
    void scroll(double distance, double seconds);

private:
    struct Depth {
        Handle<Node> layer;
        const SceneDepth* row;
        double speed;
    };

    void addDepth(const SceneDepth& row, Vec2 anchor, double speed);

    std::vector<Depth> depths_;
};

} // namespace qm
