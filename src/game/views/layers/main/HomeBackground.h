#pragma once

#include "platform/engine/nodes/Sprite.h"

#include <map>

namespace qm {

/// The place behind the home screen's wheel: one picture for each sector, most with something that moves in it.
class HomeBackground : public Node {
public:
    /// Begins with sector 1.
    HomeBackground();

    /// Fades the sector's picture in over the last one.
    void show(int sector, double seconds);

private:
    Sprite& addPicture(int sector);
    Node& effectsOf(int sector);
    void addCloud();
    void showEffects(int sector);

    Handle<Sprite> bgSprite;
    /// The latest, on top.
    Handle<Sprite> bgSprite1;
    std::map<int, Handle<Node>> bgEffectLayers;
};

} // namespace qm
