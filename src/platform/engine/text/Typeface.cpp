#include "platform/engine/text/Typeface.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace qm {
namespace {

/// Large enough that whole pixels are exact for the usual 1000 units to the em.
constexpr int kMeasuringSize = 1000;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// SDL_ttf counts its users.
struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

/// The inked part of a surface in which the pen stands at `pen`.
GlyphBitmap inkOf(const SDL_Surface& surface, SDL_Point pen) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) != 0) {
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
            bitmap.coverage.push_back(alphaAt(surface, x, y));
    }
    return bitmap;
}

} // namespace

struct Typeface::Fonts {
    TtfLibrary library;
    Font measuring{nullptr, TTF_CloseFont};
    Font drawing{nullptr, TTF_CloseFont};
    int drawingSize = kMeasuringSize;
};

Typeface::Typeface(std::unique_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}
Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::open(const std::filesystem::path& file, int faceIndex) {
    auto fonts = std::make_unique<Fonts>();
    fonts->measuring.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, faceIndex));
    fonts->drawing.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, faceIndex));
    if (!fonts->measuring || !fonts->drawing)
        return nullptr;
    TTF_SetFontHinting(fonts->measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(fonts->drawing.get(), TTF_HINTING_LIGHT);
    return std::unique_ptr<Typeface>(new Typeface(std::move(fonts)));
}

double Typeface::advance(char32_t character) {
    if (character < U' ')
        return 0;
    const auto [known, isNew] = advances_.try_emplace(character);
    if (isNew) {
        TTF_Font* font = fonts_->measuring.get();
        if (!TTF_GlyphIsProvided32(font, character))
            reportMissing("glyph", utf8::encode({&character, 1}));
        int advance = 0;
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        known->second = static_cast<double>(advance) / kMeasuringSize;
    }
    return known->second;
}

GlyphBitmap Typeface::rasterise(char32_t character, int pixelSize, int outline) {
    if (character <= U' ')
        return {};
    TTF_Font* font = fonts_->drawing.get();
    if (std::exchange(fonts_->drawingSize, pixelSize) != pixelSize)
        TTF_SetFontSize(font, pixelSize);

    // The metrics of an outlined font include the stroke in ways that don't match its drawing.
    TTF_SetFontOutline(font, 0);
    int leftBearing = 0, inkTop = 0;
    TTF_GlyphMetrics32(font, character, &leftBearing, nullptr, nullptr, &inkTop, nullptr);
    const SDL_Point pen{std::max(0, -leftBearing) + outline, std::max(TTF_FontAscent(font), inkTop) + outline};
    TTF_SetFontOutline(font, outline);

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? inkOf(*surface, pen) : GlyphBitmap{};
}

} // namespace qm
