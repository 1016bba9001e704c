#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Transform.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm {

class Display;
class Texture;

enum class Blend { Normal, Add };

/// What a node draws on. Coordinates are in that node's space, and colours are tinted by its colour and opacity.
/// Shapes that follow each other with the same texture go to the display as one call.
///
/// A frame is gathered whole before it goes to the display, so that only what is seen is drawn: an opaque picture is
/// copied without blending, and whatever it hides beneath it across the whole window is dropped. A frame that is the
/// same as the one on display is not drawn at all.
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
    /// Ends the frame and draws it, unless it is the same as the one that the display shows. Returns whether it drew.
    bool finish();
    /// The display no longer shows the last frame, as when the window was uncovered: the next one is drawn in full.
    void forgetShown() { shown_.reset(); }

    /// The calls to the display that the last frame needs.
    int drawCalls() const { return static_cast<int>(frame_.batches.size()); }
    /// The pixels that the last frame writes, covered ones counted as often as they are written.
    double pixelsWritten() const;
    /// Without rasterising, a frame is prepared in full and then dropped: for measuring our own share of its cost.
    void setRasterising(bool rasterising) { rasterising_ = rasterising; }

private:
    /// How a shape's pixels meet those beneath.
    enum class Mix : std::uint8_t { Replace, Blend, Add };

    struct Vertex {
        float x, y;
        Color color;
        float u, v;

        bool operator==(const Vertex&) const = default;
    };
    /// One call to the display: shapes that share a texture, a mix and a clip.
    struct Batch {
        const Texture* texture;
        std::uint64_t revision;
        Mix mix;
        Rect clip;
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
        double pixels;

        bool operator==(const Batch& other) const;
    };
    struct Frame {
        bool clears = true;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Batch> batches;

        bool operator==(const Frame&) const = default;
        void clear();
    };

    void addQuad(const Texture* texture, const Rect& area, const Rect& source, Color tinted, Mix mix);
    void addUprightQuad(const Texture* texture, const Rect& area, const Rect& source, Color tinted, Mix mix);
    /// `pixels` is on whole pixels, and runs from `source`'s top left to its bottom right, mirrored where it is turned.
    void addPixelQuad(const Texture* texture, const Rect& pixels, const Rect& source, Color tinted, Mix mix);
    void startDrawingOver(const Rect& painted);
    void use(const Texture* texture, Mix mix);
    void addVertex(Vec2 pixel, Vec2 texel, Color color);
    void addFanIndices(int corners);
    void flush();
    void submit(const Batch& batch) const;
    Mix mixOf(const Texture* texture, Color tinted, Blend blend) const;

    Display& display_;
    Transform toPixels_;
    Transform world_;
    Transform pen_;
    Color tint_;
    Rect clip_;
    Rect pixelClip_;
    Rect pictureArea_;
    Size pixelSize_;
    const Texture* texture_ = nullptr;
    Vec2 texelSize_;
    Mix mix_ = Mix::Blend;
    /// Where the batch being gathered begins, and the pixels that it writes so far.
    std::size_t openVertex_ = 0;
    std::size_t openIndex_ = 0;
    double pending_ = 0;
    std::vector<Corner> fanCorners_;
    Frame frame_;
    /// What the display shows, when it is known.
    std::optional<Frame> shown_;
    bool rasterising_ = true;
};

} // namespace qm
