#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Transform.h"

#include <span>
#include <vector>

namespace qm {

class Display;
class Texture;

enum class Blend { Normal, Add };

/// What a node draws on. Coordinates are in that node's space, and colours are tinted by its colour and opacity.
/// Shapes that follow each other with the same texture go to the display as one call.
class Canvas {
public:
    /// A corner of a shape; `texel` is in pixels from the texture's top left.
    struct Corner {
        Vec2 point;
        Vec2 texel;
    };

    explicit Canvas(Display& display) : display_(display) {}

    /// Stretches the texture's `source` (in pixels from its top left) over `area`. A negative width or height mirrors.
    /// An upright quad is set on whole pixels, so that it is sharp and meets its neighbours without a seam.
    void quad(const Texture& texture, const Rect& area, const Rect& source, Color color = {},
              Blend blend = Blend::Normal);
    void fill(const Rect& area, Color color);
    /// The triangles that join the first corner to each two neighbours after it. Without a texture they are plain.
    void fan(const Texture* texture, std::span<const Corner> corners, Color color = {});

    /// Real pixels to the design point, whatever the node's own scale.
    double pixelScale() const { return toPixels_.xAxis.x; }
    /// From the node's space to the world.
    const Transform& transform() const { return world_; }
    Color tint() const { return tint_; }
    /// The engine sets this before each node draws. A node may set it too, for its own parts.
    void setPen(const Transform& world, Color tint);

    /// In world coordinates. A node that changes it puts it back.
    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip);

    /// Starts a frame, on black.
    void begin();
    /// Sends what has been gathered.
    void flush();

    /// The calls that this frame has made to the display.
    int drawCalls() const { return drawCalls_; }
    /// Without rasterising, a frame is prepared in full and then dropped: for measuring our own share of its cost.
    void setRasterising(bool rasterising) { rasterising_ = rasterising; }

private:
    struct Vertex {
        float x, y;
        Color color;
        float u, v;
    };

    void addQuad(const Texture* texture, const Rect& area, const Rect& source, Color color, Blend blend);
    void use(const Texture* texture, Blend blend);
    void addVertex(Vec2 pixel, Vec2 texel, Color color);
    void addFanIndices(int corners);
    void submit();

    Display& display_;
    Transform toPixels_;
    Transform world_;
    Transform pen_;
    Color tint_;
    Rect clip_;
    Rect pixelClip_;
    const Texture* texture_ = nullptr;
    Vec2 texelSize_;
    Blend blend_ = Blend::Normal;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    bool rasterising_ = true;
};

} // namespace qm
