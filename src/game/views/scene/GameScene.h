#pragma once

#include "platform/engine/Node.h"

#include <memory>

namespace qm {

/// The scene in which the game is played. A new player first meets the prelude, where the role is created.
class GameScene : public Scene {
public:
    /// The prelude, or the `LayerContainer`.
    Handle<Node> layer;

    void show_prewarNewerLayer();
    void show_gameLayer();

private:
    void show(std::unique_ptr<Node> next);
};

} // namespace qm
