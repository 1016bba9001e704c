#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/Transform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct SDL_Texture;

namespace qm {

class Display;
class Texture;

enum class Blend { Normal, Add };

/// What a node draws on. Coordinates are in that node's space, and colours are tinted by its colour and opacity.
/// Shapes that follow each other with the same texture go to the display as one call.
///
/// A frame is gathered whole before it goes to the display, so that only what is seen is drawn: an opaque picture is
/// copied without blending, whatever it hides beneath it across the whole window is dropped, and the wholly clear cells
/// of a picture are left out. The window is kept in tiles, and only the tiles whose shapes differ from those on display
/// are drawn again; a frame that is the same as the one on display is not drawn at all.
class Canvas {
public:
    /// A corner of a shape; `texel` is in pixels from the texture's top left.
    struct Corner {
        Vec2 point;
        Vec2 texel;
    };

    explicit Canvas(Display& display);
    ~Canvas();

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

    /// What the veils drawn so far in this frame, over at least the design area, take of its light: from 0 to 1.
    double veiled() const { return veiled_; }
    /// A veil took this share of the light that was left.
    void addVeil(double share) { veiled_ = 1 - (1 - veiled_) * (1 - share); }

    /// Starts a frame, on black.
    void begin();
    /// Ends the frame and draws the tiles in which it differs from the one that the display shows, if any. Returns
    /// whether it drew.
    bool finish();
    /// The display no longer shows the last frame, as when the window was uncovered: the next one is drawn in full.
    void forgetShown() { shownTiles_.clear(); }

    /// Whether the last frame shows the texture.
    bool shows(const Texture& texture) const;
    /// The calls to the display that the last frame needs, drawn whole.
    int drawCalls() const { return static_cast<int>(frame_.batches.size()); }
    /// The pixels that the last frame drawn wrote, covered ones counted as often as they are written.
    double pixelsWritten() const { return pixelsWritten_; }
    /// Without rasterising, a frame is prepared in full and then dropped: for measuring our own share of its cost.
    void setRasterising(bool rasterising) { rasterising_ = rasterising; }

private:
    /// How a shape's pixels meet those beneath.
    enum class Mix : std::uint8_t { Replace, Blend, Add };

    struct Vertex {
        float x, y;
        Color color;
        float u, v;
    };
    /// One quad or fan, in real pixels.
    struct Shape {
        /// On whole pixels, within the clip.
        Rect bounds;
        /// Those that it covers, no more than its bounds.
        double pixels;
        int firstVertex;
        int vertexCount;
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
        int firstShape;
        int shapeCount;
        /// What its shapes reach.
        Rect bounds;
    };
    struct Frame {
        bool clears = true;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Shape> shapes;
        std::vector<Batch> batches;

        void clear();
    };
    /// Cells of a grid, by column and row, inclusive.
    struct Block {
        int firstColumn, lastColumn, firstRow, lastRow;
    };
    /// The tiles of the window, by column and row: for each one a digest of the shapes that reach it, in their order.
    struct Tiles {
        int columns = 0;
        int rows = 0;
        std::vector<std::uint64_t> digests;

        void clear() { digests.clear(); }
    };

    /// `source` is shown on `area`, in the node's space.
    void addPicture(const Texture* texture, const Rect& area, const Rect& source, Color tinted, Mix mix);
    /// The same, leaving out the texture's clear cells.
    void addUnclearCells(const Texture& texture, const Rect& area, const Rect& source, Color tinted, Mix mix);
    void addQuad(const Texture* texture, const Rect& area, const Rect& source, Color tinted, Mix mix);
    void addUprightQuad(const Texture* texture, const Rect& area, const Rect& source, Color tinted, Mix mix);
    /// `pixels` is on whole pixels, and runs from `source`'s top left to its bottom right, mirrored where it is turned.
    void addPixelQuad(const Texture* texture, const Rect& pixels, const Rect& source, Color tinted, Mix mix);
    /// The corners of such a quad, clockwise from `pixels`' origin, for a texture whose texel is `texelSize` across.
    static std::array<Vertex, 4> cornersOf(const Rect& pixels, const Rect& source, Vec2 texelSize, Color color);
    /// `source` stretched over `pixels` as `addPixelQuad` takes them, at its size; null where the display can't hold
    /// that. On a display that shows a cut stretched picture a texel aside, a stretched picture is drawn from such a
    /// copy, so that a part of it drawn again meets the rest without a seam.
    const Texture* stretchedCopy(const Texture& texture, const Rect& pixels, const Rect& source);
    /// Forgets the copies that no frame has drawn for a while, and the oldest while they take too much.
    void forgetStretchedCopies(std::size_t room);
    void startDrawingOver(const Rect& painted);
    void use(const Texture* texture, Mix mix);
    void addVertex(Vec2 pixel, Vec2 texel, Color color);
    void addFanIndices(int corners);
    void addShape(const Rect& painted, double pixels, int corners);
    void flush();
    /// The cells within `range` for which `marked(column, row)` holds: runs in each row, each joined with the runs just
    /// alike in the rows below it, and none longer or higher than `most` cells.
    template <class Marked>
    const std::vector<Block>& blocksOf(const Block& range, int most, Marked marked);
    void digest(Tiles& tiles) const;
    /// The rectangles, in real pixels, in which the frame differs from the one on display.
    void findChangedRegions(const Tiles& tiles);
    double draw(const Rect& region) const;
    void submit(const Batch& batch, const Rect& clip) const;
    /// Makes room for what a frame of that size needs, so that a steady frame allocates nothing.
    void reserveFor(Size pixels);
    /// What is drawn on, when the display forgets its picture once it is shown: this keeps it.
    SDL_Texture* composition();
    Mix mixOf(const Texture* texture, Color tinted, Blend blend) const;

    struct StretchKey {
        std::uint64_t revision;
        Rect source;
        /// The width and height of the pixels, negative where they are mirrored.
        Size extent;

        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        std::size_t operator()(const StretchKey& key) const;
    };
    struct StretchedCopy {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastFrame;
    };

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
    std::size_t openShape_ = 0;
    std::vector<Corner> fanCorners_;
    Frame frame_;
    Tiles tiles_;
    std::vector<Block> blocks_;
    std::vector<Block> openBlocks_;
    std::vector<Block> rowBlocks_;
    std::vector<Rect> regions_;
    /// What the display shows, when it is known.
    Tiles shownTiles_;
    double pixelsWritten_ = 0;
    double veiled_ = 0;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> composition_;
    Size compositionSize_;
    Size reservedSize_;
    bool rasterising_ = true;
    std::uint64_t frames_ = 0;
    std::unordered_map<StretchKey, StretchedCopy, StretchKeyHash> stretchedCopies_;
    std::size_t stretchedBytes_ = 0;
};

} // namespace qm
