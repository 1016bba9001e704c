#include "platform/engine/draw/Canvas.h"

#include "platform/engine/draw/Display.h"
#include "platform/engine/draw/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace qm {
namespace {

// The software renderer turns texture coordinates back into texels by truncation; this keeps them from falling short.
constexpr double kTexelNudge = 1.0 / 256;
// Its 32-bit arithmetic overflows on a large turned triangle, so a turned picture is drawn in tiles of so many pixels.
constexpr double kLargestTurnedTile = 384;
constexpr double kMostTilesASide = 16;

// How far a picture may reach beyond the clip uncut: far enough that no cut is seen, and near enough for the software
// renderer, whose arithmetic overflows on a picture many times the size of the window.
constexpr double kReachBeyondClip = 256;

// The side of a tile of the window, in real pixels, that is drawn again when what reaches it changes.
constexpr int kTile = 32;
// Past so many rectangles, or so much of the window, the whole frame is drawn at once.
constexpr std::size_t kMostRegions = 64;
constexpr double kMostChangedShare = 0.7;

// The copies of stretched pictures that no frame has drawn for so many frames are forgotten, so that a picture that
// changes its size as it moves leaves none behind, and the oldest of the others while they take more than so many
// bytes.
constexpr std::uint64_t kStretchedCopyFrames = 60;
constexpr std::size_t kMostStretchedCopyBytes = std::size_t{16} << 20;

/// A rectangle of the design and the part of a texture that it shows.
struct Piece {
    Rect area;
    Rect source;
};

/// The part of `whole` between shares of its area's sides, from its left and its bottom.
Piece pieceOf(const Piece& whole, double left, double right, double bottom, double top) {
    const Rect& area = whole.area;
    const Rect& source = whole.source;
    // The rows of a texture count from its top.
    return {{area.x + left * area.width, area.y + bottom * area.height, (right - left) * area.width,
             (top - bottom) * area.height},
            {source.x + left * source.width, source.y + (1 - top) * source.height, (right - left) * source.width,
             (top - bottom) * source.height}};
}

/// The upright rectangle that an upright pen makes of `area`: two corners are enough.
Rect uprightImage(const Transform& pen, const Rect& area) {
    const Vec2 one = pen.apply(area.origin());
    const Vec2 other = pen.apply(Vec2(area.right(), area.top()));
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(other.x - one.x), std::abs(other.y - one.y)};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.top() >= inner.top();
}

/// The part of a picture that the pen brings near the clip, if any. Mostly that is the whole.
std::optional<Piece> nearPart(const Transform& pen, const Rect& pixelClip, const Piece& whole) {
    const Rect near(pixelClip.x - kReachBeyondClip, pixelClip.y - kReachBeyondClip,
                    pixelClip.width + 2 * kReachBeyondClip, pixelClip.height + 2 * kReachBeyondClip);
    if (covers(near, pen.isUpright() ? uprightImage(pen, whole.area) : pen.apply(whole.area)))
        return whole;
    // The part is taken in shares of each side of the whole, which keeps a mirrored side, of negative size, mirrored.
    const Rect reach = pen.inverse().apply(near);
    const auto shares = [](double start, double size, double low, double high) {
        const double a = (low - start) / size;
        const double b = (high - start) / size;
        return std::pair(std::max(0.0, std::min(a, b)), std::min(1.0, std::max(a, b)));
    };
    const auto [left, right] = shares(whole.area.x, whole.area.width, reach.x, reach.right());
    const auto [bottom, top] = shares(whole.area.y, whole.area.height, reach.y, reach.top());
    if (left >= right || bottom >= top)
        return std::nullopt;
    return pieceOf(whole, left, right, bottom, top);
}

Rect tileOf(const Rect& whole, int column, int row, int tiles) {
    const double width = whole.width / tiles;
    const double height = whole.height / tiles;
    return {whole.x + column * width, whole.y + row * height, width, height};
}

double snapped(double pixel) {
    // The nudge puts the two edges of a quad that lies on half pixels on the same side, whatever the rounding.
    constexpr double kHalf = 0.5 + 1e-6;
    return std::floor(pixel + kHalf);
}

Vec2 snapped(Vec2 pixel) {
    return {snapped(pixel.x), snapped(pixel.y)};
}

/// Where a texel lies across its texture. SDL refuses a whole batch for one coordinate outside the texture.
float share(double texels, double texelSize) {
    return static_cast<float>(std::clamp((texels + kTexelNudge) * texelSize, 0.0, 1.0));
}

/// The whole pixels that a rectangle touches.
Rect outward(const Rect& pixels) {
    const double left = std::floor(pixels.x);
    const double top = std::floor(pixels.y);
    return {left, top, std::ceil(pixels.right()) - left, std::ceil(pixels.top()) - top};
}

void mixInto(std::uint64_t& digest, std::uint64_t value) {
    digest = (digest ^ value) * 0x100000001b3ULL;
    digest ^= digest >> 29;
}

template <class T>
std::uint64_t digestOf(std::span<const T> items) {
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    const std::span<const std::byte> bytes = std::as_bytes(items);
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    for (std::size_t at = 0; at < bytes.size(); at += 2 * sizeof(std::uint32_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof(word), bytes.size() - at));
        mixInto(digest, word);
    }
    return digest;
}

/// The area of a polygon of pixels, whichever way round it goes.
template <class Points>
double areaOf(const Points& points) {
    double twice = 0;
    for (std::size_t i = 0, count = points.size(); i < count; ++i) {
        const Vec2 a = points[i].point;
        const Vec2 b = points[(i + 1) % count].point;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

template <class Marked>
const std::vector<Canvas::Block>& Canvas::blocksOf(const Block& range, int most, Marked marked) {
    std::vector<Block>& blocks = blocks_;
    std::vector<Block>& open = openBlocks_;
    std::vector<Block>& row = rowBlocks_;
    blocks.clear();
    open.clear();
    for (int line = range.firstRow; line <= range.lastRow + 1; ++line) {
        row.clear();
        for (int column = range.firstColumn; line <= range.lastRow && column <= range.lastColumn; ++column) {
            if (!marked(column, line))
                continue;
            if (!row.empty() && row.back().lastColumn == column - 1 && column - row.back().firstColumn < most)
                row.back().lastColumn = column;
            else
                row.push_back({column, column, line, line});
        }
        for (const Block& above : open) {
            const auto below = std::ranges::find_if(row, [&](const Block& block) {
                return block.firstColumn == above.firstColumn && block.lastColumn == above.lastColumn &&
                       line - above.firstRow < most;
            });
            if (below != row.end())
                below->firstRow = above.firstRow;
            else
                blocks.push_back(above);
        }
        open.swap(row);
    }
    return blocks;
}

Canvas::Canvas(Display& display) : display_(display), composition_(nullptr, SDL_DestroyTexture) {}

Canvas::~Canvas() = default;

void Canvas::Frame::clear() {
    clears = true;
    vertices.clear();
    indices.clear();
    shapes.clear();
    batches.clear();
}

void Canvas::begin() {
    pictureArea_ = display_.pictureArea();
    pixelSize_ = display_.pixelSize();
    if (pixelSize_ != reservedSize_)
        reserveFor(pixelSize_);
    const double scale = display_.pixelScale();
    toPixels_ = {{scale, 0}, {0, -scale}, {pictureArea_.x, pictureArea_.top()}};
    frame_.clear();
    if (++frames_ % (kStretchedCopyFrames / 2) == 0)
        forgetStretchedCopies(0);
    openVertex_ = openIndex_ = openShape_ = 0;
    texture_ = nullptr;
    veiled_ = 0;
    setClip({{}, display_.designSize()});
    // What covers the whole picture hides all that lies beneath: it is the picture on whole pixels.
    pictureArea_ = pixelClip_;
}

void Canvas::reserveFor(Size pixels) {
    // The tiles of the shown frame and of the new one swap places, and a frame may change in every other tile.
    const auto tiles = static_cast<std::size_t>(std::ceil(pixels.width / kTile) * std::ceil(pixels.height / kTile));
    for (Tiles* kept : {&tiles_, &shownTiles_})
        kept->digests.reserve(tiles);
    for (std::vector<Block>* blocks : {&blocks_, &openBlocks_, &rowBlocks_})
        blocks->reserve(tiles);
    regions_.reserve(kMostRegions + 1);
    reservedSize_ = pixels;
}

void Canvas::setPen(const Transform& world, Color tint) {
    world_ = world;
    pen_ = toPixels_ * world;
    // Turns that cancel out leave a rounding error, and the picture is upright all the same.
    if (std::abs(pen_.xAxis.y) + std::abs(pen_.yAxis.x) < 1e-9)
        pen_.xAxis.y = pen_.yAxis.x = 0;
    tint_ = tint;
}

void Canvas::setClip(const Rect& clip) {
    flush();
    clip_ = clip;
    const Vec2 topLeft = snapped(toPixels_.apply(clip.at(Anchor::topLeft)));
    const Vec2 extent = snapped(toPixels_.apply(clip.at(Anchor::bottomRight))) - topLeft;
    pixelClip_ = {topLeft, {extent.x, extent.y}};
}

Canvas::Mix Canvas::mixOf(const Texture* texture, Color tinted, Blend blend) const {
    if (blend == Blend::Add)
        return Mix::Add;
    return tinted.a == 255 && (!texture || texture->isOpaque()) ? Mix::Replace : Mix::Blend;
}

void Canvas::quad(const Texture& texture, const Rect& whole, const Rect& wholeSource, Color color, Blend blend) {
    const Color tinted = color * tint_;
    if (tinted.a == 0)
        return;
    const auto part = nearPart(pen_, pixelClip_, {whole, wholeSource});
    if (!part)
        return;
    const Mix mix = mixOf(&texture, tinted, blend);
    // An upright picture is cut only where a texel is a pixel, so that every pixel shows what it showed whole.
    const auto unscaled = [&](const Rect& area, const Rect& source) {
        return std::abs(pen_.xAxis.x * area.width) == std::abs(source.width) &&
               std::abs(pen_.yAxis.y * area.height) == std::abs(source.height);
    };
    if (texture.hasClearCells() && (!pen_.isUpright() || unscaled(part->area, part->source)))
        addUnclearCells(texture, part->area, part->source, tinted, mix);
    else
        addPicture(&texture, part->area, part->source, tinted, mix);
}

void Canvas::addUnclearCells(const Texture& texture, const Rect& area, const Rect& source, Color tinted, Mix mix) {
    constexpr int kCell = Texture::kCell;
    const double left = std::max(0.0, std::min(source.x, source.right()));
    const double right = std::min(texture.size().width, std::max(source.x, source.right()));
    const double top = std::max(0.0, std::min(source.y, source.top()));
    const double bottom = std::min(texture.size().height, std::max(source.y, source.top()));
    if (left >= right || top >= bottom)
        return;
    const Block cells{static_cast<int>(left) / kCell, (static_cast<int>(std::ceil(right)) - 1) / kCell,
                      static_cast<int>(top) / kCell, (static_cast<int>(std::ceil(bottom)) - 1) / kCell};
    const auto unclear = [&](int column, int row) { return !texture.isClearCell(column, row); };
    const auto across = [](double texel, double start, double size) { return (texel - start) / size; };
    // A turned block reaches as far as its diagonal: each cell is its own, so that its changes stay where it is.
    const int most = pen_.isUpright() ? std::numeric_limits<int>::max() : 1;
    for (const Block& block : blocksOf(cells, most, unclear)) {
        const double x0 = across(std::max(left, 1.0 * block.firstColumn * kCell), source.x, source.width);
        const double x1 = across(std::min(right, (block.lastColumn + 1.0) * kCell), source.x, source.width);
        // The rows of a texture count from its top, and shares of the area from its bottom.
        const double y0 = 1 - across(std::max(top, 1.0 * block.firstRow * kCell), source.y, source.height);
        const double y1 = 1 - across(std::min(bottom, (block.lastRow + 1.0) * kCell), source.y, source.height);
        const Piece piece =
            pieceOf({area, source}, std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1));
        addPicture(&texture, piece.area, piece.source, tinted, mix);
    }
}

void Canvas::addPicture(const Texture* texture, const Rect& area, const Rect& source, Color tinted, Mix mix) {
    if (pen_.isUpright())
        return addUprightQuad(texture, area, source, tinted, mix);
    const Rect pixels = pen_.apply(area);
    const double needed = std::ceil(std::max(pixels.width, pixels.height) / kLargestTurnedTile);
    const int tiles = needed > 1 ? static_cast<int>(std::min(needed, kMostTilesASide)) : 1;
    for (int row = 0; row < tiles; ++row) {
        // The rows of a texture count from its top.
        for (int column = 0; column < tiles; ++column)
            addQuad(texture, tileOf(area, column, row, tiles), tileOf(source, column, tiles - 1 - row, tiles), tinted,
                    mix);
    }
}

void Canvas::fill(const Rect& whole, Color color) {
    const Color tinted = color * tint_;
    if (tinted.a == 0)
        return;
    const auto part = nearPart(pen_, pixelClip_, {whole, {}});
    if (!part)
        return;
    const Mix mix = mixOf(nullptr, tinted, Blend::Normal);
    if (pen_.isUpright())
        addUprightQuad(nullptr, part->area, {}, tinted, mix);
    else
        addQuad(nullptr, part->area, {}, tinted, mix);
}

void Canvas::addUprightQuad(const Texture* texture, const Rect& area, const Rect& source, Color tinted, Mix mix) {
    // Straight from the snapped rectangle: the pen only scales and moves.
    const double left = snapped(pen_.xAxis.x * area.x + pen_.origin.x);
    const double right = snapped(pen_.xAxis.x * area.right() + pen_.origin.x);
    const double top = snapped(pen_.yAxis.y * area.top() + pen_.origin.y);
    const double bottom = snapped(pen_.yAxis.y * area.y + pen_.origin.y);
    addPixelQuad(texture, {left, top, right - left, bottom - top}, source, tinted, mix);
}

void Canvas::addPixelQuad(const Texture* texture, const Rect& pixels, const Rect& source, Color tinted, Mix mix) {
    const double left = pixels.x;
    const double right = pixels.right();
    const double top = pixels.y;
    const double bottom = pixels.top();
    if (!std::isfinite(left + right + top + bottom))
        return;
    const Rect painted =
        Rect(std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top))
            .intersection(pixelClip_);
    if (painted.empty())
        return;
    const bool stretched = texture && (std::abs(right - left) != std::abs(source.width) ||
                                       std::abs(bottom - top) != std::abs(source.height));
    if (stretched && rasterising_ && display_.shiftsCutStretches()) {
        if (const Texture* copy = stretchedCopy(*texture, pixels, source)) {
            const Rect whole(std::min(left, right), std::min(top, bottom), std::abs(right - left),
                             std::abs(bottom - top));
            return addPixelQuad(copy, whole, Rect({}, copy->size()), tinted, mix);
        }
    }
    if (mix == Mix::Replace && covers(painted, pictureArea_))
        startDrawingOver(painted);

    use(texture, mix);
    addShape(painted, painted.width * painted.height, 4);
    const std::array<Vertex, 4> corners = cornersOf(pixels, source, texelSize_, tinted);
    frame_.vertices.insert(frame_.vertices.end(), corners.begin(), corners.end());
}

std::array<Canvas::Vertex, 4> Canvas::cornersOf(const Rect& pixels, const Rect& source, Vec2 texelSize, Color color) {
    const float u0 = share(source.x, texelSize.x);
    const float u1 = share(source.right(), texelSize.x);
    const float v0 = share(source.y, texelSize.y);
    const float v1 = share(source.top(), texelSize.y);
    const auto x0 = static_cast<float>(pixels.x);
    const auto x1 = static_cast<float>(pixels.right());
    const auto y0 = static_cast<float>(pixels.y);
    const auto y1 = static_cast<float>(pixels.top());
    return {{{x0, y0, color, u0, v0}, {x1, y0, color, u1, v0}, {x1, y1, color, u1, v1}, {x0, y1, color, u0, v1}}};
}

void Canvas::addQuad(const Texture* texture, const Rect& area, const Rect& source, Color tinted, Mix mix) {
    const std::array<Corner, 4> corners{{{pen_.apply(Vec2(area.x, area.top())), {source.x, source.y}},
                                         {pen_.apply(Vec2(area.right(), area.top())), {source.right(), source.y}},
                                         {pen_.apply(Vec2(area.right(), area.y)), {source.right(), source.top()}},
                                         {pen_.apply(area.origin()), {source.x, source.top()}}}};
    const auto [left, right] =
        std::minmax({corners[0].point.x, corners[1].point.x, corners[2].point.x, corners[3].point.x});
    const auto [top, bottom] =
        std::minmax({corners[0].point.y, corners[1].point.y, corners[2].point.y, corners[3].point.y});
    const Rect painted = Rect(left, top, right - left, bottom - top).intersection(pixelClip_);
    if (!std::isfinite(left + right + top + bottom) || painted.empty())
        return;

    use(texture, mix);
    addShape(painted, areaOf(corners), 4);
    for (const Corner& corner : corners)
        addVertex(corner.point, corner.texel, tinted);
}

void Canvas::fan(const Texture* texture, std::span<const Corner> corners, Color color) {
    const Color tinted = color * tint_;
    if (corners.size() < 3 || tinted.a == 0)
        return;
    std::vector<Corner>& pixels = fanCorners_;
    pixels.clear();
    Rect bounds(pen_.apply(corners.front().point), {});
    for (const Corner& corner : corners) {
        pixels.push_back({pen_.apply(corner.point), corner.texel});
        bounds = bounds.united({pixels.back().point, {}});
    }
    const Rect painted = bounds.intersection(pixelClip_);
    if (painted.empty())
        return;

    use(texture, mixOf(texture, tinted, Blend::Normal));
    addShape(painted, areaOf(pixels), static_cast<int>(pixels.size()));
    for (const Corner& corner : pixels)
        addVertex(corner.point, corner.texel, tinted);
}

std::size_t Canvas::StretchKeyHash::operator()(const StretchKey& key) const {
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    mixInto(digest, key.revision);
    for (const double value :
         {key.source.x, key.source.y, key.source.width, key.source.height, key.extent.width, key.extent.height})
        mixInto(digest, std::hash<double>{}(value));
    return static_cast<std::size_t>(digest);
}

const Texture* Canvas::stretchedCopy(const Texture& texture, const Rect& pixels, const Rect& source) {
    const StretchKey key{texture.revision(), source, Size(pixels.width, pixels.height)};
    if (const auto found = stretchedCopies_.find(key); found != stretchedCopies_.end()) {
        found->second.lastFrame = frames_;
        return found->second.texture.get();
    }
    const Size size(std::abs(pixels.width), std::abs(pixels.height));
    const auto bytes = static_cast<std::size_t>(size.width * size.height) * sizeof(Color);
    if (bytes > kMostStretchedCopyBytes)
        return nullptr;
    forgetStretchedCopies(bytes);
    // The quad as a frame draws it, moved to the copy's top left, on a white that leaves the texels as they are.
    const Rect moved(pixels.width < 0 ? size.width : 0, pixels.height < 0 ? size.height : 0, pixels.width,
                     pixels.height);
    const std::array<Vertex, 4> corners =
        cornersOf(moved, source, {1 / texture.size().width, 1 / texture.size().height}, Color(255, 255, 255, 255));
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    auto copy = std::make_unique<Texture>(size, texture.name(), texture.isOpaque(), [&] {
        SDL_Texture* native = texture.native();
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        SDL_RenderGeometryRaw(display_.renderer(), native, &corners[0].x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&corners[0].color), sizeof(Vertex), &corners[0].u,
                              sizeof(Vertex), 4, kTriangles.data(), 6, sizeof(int));
    });
    stretchedBytes_ += bytes;
    return stretchedCopies_.insert_or_assign(key, StretchedCopy{std::move(copy), frames_}).first->second.texture.get();
}

void Canvas::forgetStretchedCopies(std::size_t room) {
    std::erase_if(stretchedCopies_, [&](const auto& entry) {
        const bool stale = entry.second.lastFrame + kStretchedCopyFrames < frames_;
        if (stale)
            stretchedBytes_ -= entry.second.texture->bytes();
        return stale;
    });
    // Those that this frame draws stay, whatever they take.
    while (stretchedBytes_ + room > kMostStretchedCopyBytes) {
        auto oldest =
            std::ranges::min_element(stretchedCopies_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest == stretchedCopies_.end() || oldest->second.lastFrame == frames_)
            return;
        stretchedBytes_ -= oldest->second.texture->bytes();
        stretchedCopies_.erase(oldest);
    }
}

void Canvas::startDrawingOver(const Rect& painted) {
    frame_.clear();
    veiled_ = 0;
    frame_.clears = !covers(painted, Rect({}, pixelSize_));
    openVertex_ = openIndex_ = openShape_ = 0;
}

void Canvas::use(const Texture* texture, Mix mix) {
    if (texture == texture_ && mix == mix_ && frame_.indices.size() > openIndex_)
        return;
    flush();
    texture_ = texture;
    mix_ = mix;
    texelSize_ = texture ? Vec2(1 / texture->size().width, 1 / texture->size().height) : Vec2();
}

void Canvas::addVertex(Vec2 pixel, Vec2 texel, Color color) {
    frame_.vertices.push_back({static_cast<float>(pixel.x), static_cast<float>(pixel.y), color,
                               share(texel.x, texelSize_.x), share(texel.y, texelSize_.y)});
}

void Canvas::addFanIndices(int corners) {
    const int first = static_cast<int>(frame_.vertices.size() - openVertex_);
    for (int corner = 2; corner < corners; ++corner)
        frame_.indices.insert(frame_.indices.end(), {first, first + corner - 1, first + corner});
}

void Canvas::addShape(const Rect& painted, double pixels, int corners) {
    const Rect bounds = outward(painted);
    frame_.shapes.push_back(
        {bounds, std::min(pixels, bounds.width * bounds.height), static_cast<int>(frame_.vertices.size()), corners});
    addFanIndices(corners);
}

void Canvas::flush() {
    if (frame_.indices.size() > openIndex_ && !pixelClip_.empty()) {
        // A picture that gave its pixels back takes them again once a frame shows it, drawn or not.
        if (texture_)
            texture_->restore();
        Rect bounds = frame_.shapes[openShape_].bounds;
        for (std::size_t shape = openShape_ + 1; shape < frame_.shapes.size(); ++shape)
            bounds = bounds.united(frame_.shapes[shape].bounds);
        frame_.batches.push_back({.texture = texture_,
                                  .mix = mix_,
                                  .clip = pixelClip_,
                                  .firstVertex = static_cast<int>(openVertex_),
                                  .vertexCount = static_cast<int>(frame_.vertices.size() - openVertex_),
                                  .firstIndex = static_cast<int>(openIndex_),
                                  .indexCount = static_cast<int>(frame_.indices.size() - openIndex_),
                                  .firstShape = static_cast<int>(openShape_),
                                  .shapeCount = static_cast<int>(frame_.shapes.size() - openShape_),
                                  .bounds = bounds});
    } else {
        frame_.vertices.resize(openVertex_);
        frame_.indices.resize(openIndex_);
        frame_.shapes.resize(openShape_);
    }
    openVertex_ = frame_.vertices.size();
    openIndex_ = frame_.indices.size();
    openShape_ = frame_.shapes.size();
}

void Canvas::digest(Tiles& tiles) const {
    tiles.columns = (static_cast<int>(pixelSize_.width) + kTile - 1) / kTile;
    tiles.rows = (static_cast<int>(pixelSize_.height) + kTile - 1) / kTile;
    tiles.digests.assign(static_cast<std::size_t>(tiles.columns) * tiles.rows, frame_.clears ? 1 : 2);
    for (const Batch& batch : frame_.batches) {
        // The texture may be gone by the next frame; its revision tells its pixels apart all the same.
        std::uint64_t kind = batch.revision;
        mixInto(kind, static_cast<std::uint64_t>(batch.mix));
        mixInto(kind, digestOf(std::span(&batch.clip, 1)));
        for (const Shape& shape : std::span(frame_.shapes).subspan(batch.firstShape, batch.shapeCount)) {
            std::uint64_t digest = kind;
            mixInto(digest, digestOf(std::span(frame_.vertices).subspan(shape.firstVertex, shape.vertexCount)));
            const Rect& bounds = shape.bounds;
            const int lastColumn = std::min(tiles.columns - 1, static_cast<int>(bounds.right() - 1) / kTile);
            const int lastRow = std::min(tiles.rows - 1, static_cast<int>(bounds.top() - 1) / kTile);
            for (int row = std::max(0, static_cast<int>(bounds.y) / kTile); row <= lastRow; ++row) {
                for (int column = std::max(0, static_cast<int>(bounds.x) / kTile); column <= lastColumn; ++column)
                    mixInto(tiles.digests[static_cast<std::size_t>(row) * tiles.columns + column], digest);
            }
        }
    }
}

void Canvas::findChangedRegions(const Tiles& tiles) {
    const Rect window({}, pixelSize_);
    regions_.clear();
    if (shownTiles_.columns != tiles.columns || shownTiles_.digests.size() != tiles.digests.size())
        return regions_.push_back(window);
    const auto changed = [&](int column, int row) {
        const std::size_t at = static_cast<std::size_t>(row) * tiles.columns + column;
        return tiles.digests[at] != shownTiles_.digests[at];
    };
    const std::vector<Block>& blocks =
        blocksOf({0, tiles.columns - 1, 0, tiles.rows - 1}, std::numeric_limits<int>::max(), changed);
    double changedTiles = 0;
    for (const Block& block : blocks)
        changedTiles += (block.lastColumn - block.firstColumn + 1) * (block.lastRow - block.firstRow + 1);
    if (blocks.size() > kMostRegions || changedTiles > kMostChangedShare * static_cast<double>(tiles.digests.size()))
        return regions_.push_back(window);
    for (const Block& block : blocks) {
        regions_.push_back(Rect(block.firstColumn * kTile, block.firstRow * kTile,
                                (block.lastColumn - block.firstColumn + 1) * kTile,
                                (block.lastRow - block.firstRow + 1) * kTile)
                               .intersection(window));
    }
}

bool Canvas::finish() {
    flush();
    // A texture may have changed since a batch took it, as when text adds glyphs: what is drawn is what it holds now.
    for (Batch& batch : frame_.batches)
        batch.revision = batch.texture ? batch.texture->revision() : 0;
    if (!rasterising_)
        return false;
    digest(tiles_);
    // A new texture to keep the picture in forgets what was shown, so it comes first.
    SDL_Texture* kept = display_.keepsPicture() ? nullptr : composition();
    findChangedRegions(tiles_);
    if (regions_.empty())
        return false;
    SDL_Renderer* renderer = display_.renderer();
    if (kept)
        SDL_SetRenderTarget(renderer, kept);
    double pixels = 0;
    for (const Rect& region : regions_)
        pixels += draw(region);
    if (kept) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, kept, nullptr, nullptr);
        pixels += pixelSize_.width * pixelSize_.height;
    }
    std::swap(shownTiles_, tiles_);
    pixelsWritten_ = pixels;
    return true;
}

bool Canvas::shows(const Texture& texture) const {
    return std::ranges::any_of(frame_.batches, [&](const Batch& batch) { return batch.texture == &texture; });
}

SDL_Texture* Canvas::composition() {
    if (!composition_ || compositionSize_ != pixelSize_) {
        composition_.reset(SDL_CreateTexture(display_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             static_cast<int>(pixelSize_.width), static_cast<int>(pixelSize_.height)));
        if (!composition_)
            throw std::runtime_error(std::string("cannot keep the picture: ") + SDL_GetError());
        compositionSize_ = pixelSize_;
        shownTiles_.clear();
    }
    return composition_.get();
}

double Canvas::draw(const Rect& region) const {
    SDL_Renderer* renderer = display_.renderer();
    double pixels = 0;
    if (frame_.clears) {
        const SDL_Rect all{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.width),
                           static_cast<int>(region.height)};
        SDL_RenderSetClipRect(renderer, &all);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &all);
        pixels += region.width * region.height;
    }
    for (const Batch& batch : frame_.batches) {
        const Rect clip = batch.clip.intersection(region);
        if (!clip.intersects(batch.bounds))
            continue;
        submit(batch, clip);
        for (const Shape& shape : std::span(frame_.shapes).subspan(batch.firstShape, batch.shapeCount)) {
            const Rect reached = shape.bounds.intersection(clip);
            pixels += std::min(shape.pixels, reached.width * reached.height);
        }
    }
    return pixels;
}

void Canvas::submit(const Batch& batch, const Rect& clip) const {
    SDL_Renderer* renderer = display_.renderer();
    const SDL_Rect pixels{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                          static_cast<int>(clip.height)};
    SDL_RenderSetClipRect(renderer, &pixels);

    const SDL_BlendMode mode = batch.mix == Mix::Add     ? SDL_BLENDMODE_ADD
                               : batch.mix == Mix::Blend ? SDL_BLENDMODE_BLEND
                                                         : SDL_BLENDMODE_NONE;
    SDL_Texture* texture = batch.texture ? batch.texture->native() : nullptr;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);

    static_assert(sizeof(Color) == sizeof(SDL_Color));
    const Vertex& first = frame_.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer, texture, &first.x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                          sizeof(Vertex), &first.u, sizeof(Vertex), batch.vertexCount,
                          frame_.indices.data() + batch.firstIndex, batch.indexCount, sizeof(int));
}

} // namespace qm
