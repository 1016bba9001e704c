#include "platform/engine/text/Typeface.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Utf8.h"
#include "platform/engine/text/Clusters.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace qm {
namespace {

/// Large enough that whole pixels are exact for the usual 1000 units to the em.
constexpr int kMeasuringSize = 1000;
/// A colour face's line, from its ascent to its descent, in font sizes: an emoji stands a little taller than an
/// ideograph beside it, as phones show them.
constexpr double kColourLineHeight = 1.17;
/// The advances of clusters of several characters that are kept; other players' texts could make them without end.
constexpr std::size_t kMostClusterAdvances = 4096;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_ttf counts its users.
struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint8_t>(pixelAt(surface, x, y) >> 24);
}

/// The inked part of a picture `width` by `height` in which the pen stands at `pen`: `alpha(x, y)` tells where it has
/// ink, and `keep(bitmap, x, y)` adds a pixel to the bitmap's own, row by row.
template <class Alpha, class Keep>
GlyphBitmap cutToInk(int width, int height, SDL_Point pen, Alpha alpha, Keep keep) {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alpha(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    if (left >= right)
        return {};
    GlyphBitmap bitmap{.width = right - left, .height = bottom - top, .left = left - pen.x, .top = pen.y - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            keep(bitmap, x, y);
    }
    return bitmap;
}

/// The inked part of a surface in which the pen stands at `pen`.
GlyphBitmap inkOf(const SDL_Surface& surface, SDL_Point pen) {
    const auto alpha = [&](int x, int y) { return alphaAt(surface, x, y); };
    return cutToInk(surface.w, surface.h, pen, alpha,
                    [&](GlyphBitmap& bitmap, int x, int y) { bitmap.coverage.push_back(alpha(x, y)); });
}

/// Pixels with premultiplied alpha, in full precision.
struct Premultiplied {
    int width = 0;
    int height = 0;
    std::vector<std::array<float, 4>> pixels; // red, green, blue, alpha

    Premultiplied(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}
    std::array<float, 4>& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    float alpha(int x, int y) const { return pixels[std::size_t(y) * width + x][3]; }
};

/// The share of each source pixel in one pixel of a picture resampled along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// For `count` pixels that show the source, `sourceCount` long, at `scale`: pixel d shows the source from
/// (d - shift) / scale on. Shrinking averages each pixel's area, which keeps edges smooth at any scale; growing
/// interpolates between neighbours.
std::vector<Taps> tapsOf(int count, int sourceCount, double scale, double shift) {
    std::vector<Taps> all(count);
    for (int d = 0; d < count; ++d) {
        Taps& taps = all[d];
        if (scale < 1) {
            const double from = (d - shift) / scale, to = (d + 1 - shift) / scale;
            taps.first = std::max(0, static_cast<int>(std::floor(from)));
            for (int i = taps.first; i < std::min(sourceCount, static_cast<int>(std::ceil(to))); ++i)
                taps.weights.push_back(static_cast<float>((std::min(to, i + 1.0) - std::max(from, double(i))) * scale));
        } else {
            const double centre = (d + 0.5 - shift) / scale - 0.5;
            const int below = static_cast<int>(std::floor(centre));
            const auto share = static_cast<float>(centre - below);
            taps.first = std::max(0, below);
            if (below >= 0 && below < sourceCount)
                taps.weights.push_back(1 - share);
            if (below + 1 >= 0 && below + 1 < sourceCount)
                taps.weights.push_back(share);
        }
    }
    return all;
}

/// A colour surface of premultiplied pixels, resampled by the taps of each axis.
Premultiplied resample(const SDL_Surface& surface, const std::vector<Taps>& across, const std::vector<Taps>& down) {
    // Where red, green, blue and alpha lie in a pixel of the surface.
    constexpr int kShifts[] = {16, 8, 0, 24};
    Premultiplied rows(static_cast<int>(across.size()), surface.h);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            auto& sum = rows.at(x, y);
            for (std::size_t i = 0; i < across[x].weights.size(); ++i) {
                const std::uint32_t pixel = pixelAt(surface, across[x].first + static_cast<int>(i), y);
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += across[x].weights[i] * static_cast<float>((pixel >> kShifts[channel]) & 0xFF);
            }
        }
    }
    Premultiplied scaled(rows.width, static_cast<int>(down.size()));
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            auto& sum = scaled.at(x, y);
            for (std::size_t i = 0; i < down[y].weights.size(); ++i) {
                const auto& pixel = rows.at(x, down[y].first + static_cast<int>(i));
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += down[y].weights[i] * pixel[channel];
            }
        }
    }
    return scaled;
}

/// The coverage of a silhouette widened by `radius` all round, for a glyph `width` by `height` with the pen at `pen`.
template <class Alpha>
GlyphBitmap widened(int width, int height, SDL_Point pen, Alpha alpha, int radius) {
    const int wideWidth = width + 2 * radius, wideHeight = height + 2 * radius;
    const double reach = (radius + 0.5) * (radius + 0.5);
    std::vector<std::uint8_t> wide(std::size_t(wideWidth) * wideHeight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t ink = alpha(x, y);
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    auto& kept = wide[std::size_t(y + radius + dy) * wideWidth + (x + radius + dx)];
                    if (dx * dx + dy * dy <= reach)
                        kept = std::max(kept, ink);
                }
            }
        }
    }
    const auto wideAlpha = [&](int x, int y) { return wide[std::size_t(y) * wideWidth + x]; };
    return cutToInk(wideWidth, wideHeight, {pen.x + radius, pen.y + radius}, wideAlpha,
                    [&](GlyphBitmap& bitmap, int x, int y) { bitmap.coverage.push_back(wideAlpha(x, y)); });
}

} // namespace

struct Typeface::Fonts {
    TtfLibrary library;
    Font measuring{nullptr, TTF_CloseFont};
    Font drawing{nullptr, TTF_CloseFont};
    int drawingSize = kMeasuringSize;
};

Typeface::Typeface(std::unique_ptr<Fonts> fonts, bool colour) : fonts_(std::move(fonts)), colour_(colour) {}
Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::open(const std::filesystem::path& file, int faceIndex) {
    auto fonts = std::make_unique<Fonts>();
    fonts->measuring.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, faceIndex));
    fonts->drawing.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, faceIndex));
    if (!fonts->measuring || !fonts->drawing)
        return nullptr;
    TTF_SetFontHinting(fonts->measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(fonts->drawing.get(), TTF_HINTING_LIGHT);
    return std::unique_ptr<Typeface>(new Typeface(std::move(fonts), false));
}

std::unique_ptr<Typeface> Typeface::openColour(const std::filesystem::path& file) {
    auto fonts = std::make_unique<Fonts>();
    // A face of bitmaps takes its one size whatever size is asked for.
    fonts->measuring.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!fonts->measuring || TTF_FontHeight(fonts->measuring.get()) <= 0)
        return nullptr;
    return std::unique_ptr<Typeface>(new Typeface(std::move(fonts), true));
}

bool Typeface::provides(char32_t character) {
    return TTF_GlyphIsProvided32(fonts_->measuring.get(), character) != 0;
}

double Typeface::advance(std::u32string_view cluster) {
    if (cluster.empty() || cluster.front() < U' ' || isInvisible(cluster.front()))
        return 0;
    if (cluster.size() == 1 || !colour_) {
        const auto [known, isNew] = advances_.try_emplace(cluster.front());
        if (isNew)
            known->second = measure(cluster.substr(0, 1));
        return known->second;
    }
    auto known = clusterAdvances_.find(cluster);
    if (known == clusterAdvances_.end()) {
        if (clusterAdvances_.size() >= kMostClusterAdvances)
            clusterAdvances_.clear();
        known = clusterAdvances_.emplace(cluster, measure(cluster)).first;
    }
    return known->second;
}

double Typeface::measure(std::u32string_view cluster) {
    TTF_Font* font = fonts_->measuring.get();
    if (!provides(cluster.front()))
        reportMissing("glyph", utf8::encode(cluster.substr(0, 1)));
    int advance = 0;
    if (cluster.size() == 1)
        TTF_GlyphMetrics32(font, cluster.front(), nullptr, nullptr, nullptr, nullptr, &advance);
    else
        TTF_SizeUTF8(font, utf8::encode(cluster).c_str(), &advance, nullptr);
    return colour_ ? advance * kColourLineHeight / TTF_FontHeight(font) : static_cast<double>(advance) / kMeasuringSize;
}

GlyphBitmap Typeface::rasterise(std::u32string_view cluster, int pixelSize, int outline) {
    if (cluster.empty() || cluster.front() <= U' ' || isInvisible(cluster.front()))
        return {};
    return colour_ ? rasteriseColour(cluster, pixelSize, outline) : rasteriseText(cluster.front(), pixelSize, outline);
}

GlyphBitmap Typeface::rasteriseText(char32_t character, int pixelSize, int outline) {
    TTF_Font* font = fonts_->drawing.get();
    if (std::exchange(fonts_->drawingSize, pixelSize) != pixelSize)
        TTF_SetFontSize(font, pixelSize);

    // The metrics of an outlined font include the stroke in ways that don't match its drawing.
    TTF_SetFontOutline(font, 0);
    int leftBearing = 0, inkTop = 0;
    TTF_GlyphMetrics32(font, character, &leftBearing, nullptr, nullptr, &inkTop, nullptr);
    const SDL_Point pen{std::max(0, -leftBearing) + outline, std::max(TTF_FontAscent(font), inkTop) + outline};
    TTF_SetFontOutline(font, outline);

    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? inkOf(*surface, pen) : GlyphBitmap{};
}

GlyphBitmap Typeface::rasteriseColour(std::u32string_view cluster, int pixelSize, int outline) {
    TTF_Font* font = fonts_->measuring.get();
    // FreeType hands colour bitmaps over with premultiplied alpha, and SDL_ttf passes them on so. The surface is one
    // line high, with its baseline at the font's ascent.
    const Surface surface(cluster.size() == 1
                              ? TTF_RenderGlyph32_Blended(font, cluster.front(), {255, 255, 255, 255})
                              : TTF_RenderUTF8_Blended(font, utf8::encode(cluster).c_str(), {255, 255, 255, 255}),
                          SDL_FreeSurface);
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return {};

    // The baseline falls on a whole pixel.
    const double scale = pixelSize * kColourLineHeight / TTF_FontHeight(font);
    const int ascent = TTF_FontAscent(font);
    const int baseline = static_cast<int>(std::lround(ascent * scale));
    const auto width = static_cast<int>(std::ceil(surface->w * scale));
    const auto height = baseline + static_cast<int>(std::ceil((surface->h - ascent) * scale));
    const Premultiplied scaled = resample(*surface, tapsOf(width, surface->w, scale, 0),
                                          tapsOf(height, surface->h, scale, baseline - ascent * scale));

    const auto alpha = [&](int x, int y) {
        return static_cast<std::uint8_t>(std::lround(std::min(scaled.alpha(x, y), 255.0F)));
    };
    if (outline > 0)
        return widened(width, height, {0, baseline}, alpha, outline);
    return cutToInk(width, height, {0, baseline}, alpha, [&](GlyphBitmap& bitmap, int x, int y) {
        const auto& pixel = scaled.pixels[std::size_t(y) * width + x];
        const float shown = std::min(pixel[3], 255.0F);
        const auto straight = [shown](float value) { return static_cast<int>(std::lround(value * 255 / shown)); };
        bitmap.colours.push_back(shown > 0
                                     ? Color(straight(pixel[0]), straight(pixel[1]), straight(pixel[2]), alpha(x, y))
                                     : Color(255, 255, 255, 0));
    });
}

} // namespace qm
