#include "platform/engine/draw/Canvas.h"

#include "platform/engine/draw/Display.h"
#include "platform/engine/draw/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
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

/// A rectangle of the design and the part of a texture that it shows.
struct Piece {
    Rect area;
    Rect source;
};

/// The part of a picture that the pen brings near the clip, if any. Mostly that is the whole.
std::optional<Piece> nearPart(const Transform& pen, const Rect& pixelClip, const Piece& whole) {
    const Rect near(pixelClip.x - kReachBeyondClip, pixelClip.y - kReachBeyondClip,
                    pixelClip.width + 2 * kReachBeyondClip, pixelClip.height + 2 * kReachBeyondClip);
    if (const Rect pixels = pen.apply(whole.area); pixels.intersection(near) == pixels)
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
    const Rect& area = whole.area;
    const Rect& source = whole.source;
    // The rows of a texture count from its top.
    return Piece{{area.x + left * area.width, area.y + bottom * area.height, (right - left) * area.width,
                  (top - bottom) * area.height},
                 {source.x + left * source.width, source.y + (1 - top) * source.height, (right - left) * source.width,
                  (top - bottom) * source.height}};
}

Rect tileOf(const Rect& whole, int column, int row, int tiles) {
    const double width = whole.width / tiles;
    const double height = whole.height / tiles;
    return {whole.x + column * width, whole.y + row * height, width, height};
}

Vec2 snapped(Vec2 pixel) {
    // The nudge puts the two edges of a quad that lies on half pixels on the same side, whatever the rounding.
    constexpr double kHalf = 0.5 + 1e-6;
    return {std::floor(pixel.x + kHalf), std::floor(pixel.y + kHalf)};
}

} // namespace

void Canvas::begin() {
    const Rect area = display_.pictureArea();
    const double scale = display_.pixelScale();
    toPixels_ = {{scale, 0}, {0, -scale}, {area.x, area.top()}};
    drawCalls_ = 0;
    if (rasterising_) {
        SDL_RenderSetClipRect(display_.renderer(), nullptr);
        SDL_SetRenderDrawColor(display_.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(display_.renderer());
    }
    setClip({{}, display_.designSize()});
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

void Canvas::quad(const Texture& texture, const Rect& whole, const Rect& wholeSource, Color color, Blend blend) {
    const auto part = nearPart(pen_, pixelClip_, {whole, wholeSource});
    if (!part)
        return;
    const auto& [area, source] = *part;
    const Rect pixels = pen_.apply(area);
    const double needed = pen_.isUpright() ? 1 : std::ceil(std::max(pixels.width, pixels.height) / kLargestTurnedTile);
    const int tiles = needed > 1 ? static_cast<int>(std::min(needed, kMostTilesASide)) : 1;
    for (int row = 0; row < tiles; ++row) {
        // The rows of a texture count from its top.
        for (int column = 0; column < tiles; ++column)
            addQuad(&texture, tileOf(area, column, row, tiles), tileOf(source, column, tiles - 1 - row, tiles), color,
                    blend);
    }
}

void Canvas::fill(const Rect& whole, Color color) {
    if (const auto part = nearPart(pen_, pixelClip_, {whole, {}}))
        addQuad(nullptr, part->area, {}, color, Blend::Normal);
}

void Canvas::addQuad(const Texture* texture, const Rect& area, const Rect& source, Color color, Blend blend) {
    Vec2 topLeft = pen_.apply(Vec2(area.x, area.top()));
    Vec2 bottomRight = pen_.apply(Vec2(area.right(), area.y));
    Vec2 topRight;
    Vec2 bottomLeft;
    if (pen_.isUpright()) {
        topLeft = snapped(topLeft);
        bottomRight = snapped(bottomRight);
        topRight = {bottomRight.x, topLeft.y};
        bottomLeft = {topLeft.x, bottomRight.y};
    } else {
        topRight = pen_.apply(Vec2(area.right(), area.top()));
        bottomLeft = pen_.apply(area.origin());
    }

    const auto [left, right] = std::minmax({topLeft.x, topRight.x, bottomRight.x, bottomLeft.x});
    const auto [top, bottom] = std::minmax({topLeft.y, topRight.y, bottomRight.y, bottomLeft.y});
    const Color tinted = color * tint_;
    if (tinted.a == 0 || !std::isfinite(left + right + top + bottom) ||
        !pixelClip_.intersects({left, top, right - left, bottom - top}))
        return;

    use(texture, blend);
    addFanIndices(4);
    addVertex(topLeft, {source.x, source.y}, tinted);
    addVertex(topRight, {source.right(), source.y}, tinted);
    addVertex(bottomRight, {source.right(), source.top()}, tinted);
    addVertex(bottomLeft, {source.x, source.top()}, tinted);
}

void Canvas::fan(const Texture* texture, std::span<const Corner> corners, Color color) {
    use(texture, Blend::Normal);
    addFanIndices(static_cast<int>(corners.size()));
    for (const Corner& corner : corners)
        addVertex(pen_.apply(corner.point), corner.texel, color * tint_);
}

void Canvas::use(const Texture* texture, Blend blend) {
    if (texture == texture_ && blend == blend_ && !vertices_.empty())
        return;
    flush();
    texture_ = texture;
    blend_ = blend;
    texelSize_ = texture ? Vec2(1 / texture->size().width, 1 / texture->size().height) : Vec2();
}

void Canvas::addVertex(Vec2 pixel, Vec2 texel, Color color) {
    // SDL refuses a whole batch for one coordinate outside the texture.
    const auto share = [](double texels, double size) {
        return static_cast<float>(std::clamp((texels + kTexelNudge) * size, 0.0, 1.0));
    };
    vertices_.push_back({static_cast<float>(pixel.x), static_cast<float>(pixel.y), color, share(texel.x, texelSize_.x),
                         share(texel.y, texelSize_.y)});
}

void Canvas::addFanIndices(int corners) {
    const int first = static_cast<int>(vertices_.size());
    for (int corner = 2; corner < corners; ++corner) {
        indices_.push_back(first);
        indices_.push_back(first + corner - 1);
        indices_.push_back(first + corner);
    }
}

void Canvas::flush() {
    if (!indices_.empty() && !pixelClip_.empty()) {
        ++drawCalls_;
        if (rasterising_)
            submit();
    }
    vertices_.clear();
    indices_.clear();
}

void Canvas::submit() {
    SDL_Renderer* renderer = display_.renderer();
    const SDL_Rect clip{static_cast<int>(pixelClip_.x), static_cast<int>(pixelClip_.y),
                        static_cast<int>(pixelClip_.width), static_cast<int>(pixelClip_.height)};
    SDL_RenderSetClipRect(renderer, &clip);

    const SDL_BlendMode mode = blend_ == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = texture_ ? texture_->native() : nullptr;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);

    static_assert(sizeof(Color) == sizeof(SDL_Color));
    const Vertex& first = vertices_.front();
    SDL_RenderGeometryRaw(renderer, texture, &first.x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                          sizeof(Vertex), &first.u, sizeof(Vertex), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), sizeof(int));
}

} // namespace qm
