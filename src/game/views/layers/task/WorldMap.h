#pragma once

#include "platform/engine/Node.h"

namespace qm {

class ScrollView;
class Sprite;
struct ChapterRow;

/// What the chapter map and the section map share: the world picture behind the whole screen, and a chapter's own map
/// over it.
class WorldMap : public Layer {
protected:
    explicit WorldMap(bool pannable);

    /// The parent of what moves with the world.
    Node& world() const;
    /// Brings the chapter's place into the free part of the screen, left of the wheel.
    void focus(const ChapterRow& chapter, bool animated);
    /// Darkens the world, and lays the chapter's own map over its place. Both replace earlier ones.
    Sprite& showOwnMap(const ChapterRow& chapter);
    void removeOwnMap();

    Handle<Sprite> sprite_real;

private:
    ScrollView& view_;
    Handle<Node> shader_layer;
};

} // namespace qm
