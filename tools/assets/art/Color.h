#pragma once

#include "tools/assets/recipe/Recipe.h"

#include <string_view>

namespace qm::assets {

/// A colour with channels from 0 to 1, not premultiplied.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Rgba hex(unsigned rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }

    Rgba faded(double share) const { return {r, g, b, a * share}; }
    Rgba mixed(const Rgba& other, double share) const;
    /// Towards warm light, by 0 to 1.
    Rgba lighter(double amount) const;
    /// Towards shade, by 0 to 1; the colour grows richer rather than grey.
    Rgba darker(double amount) const;
    double luminance() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

constexpr Rgba kWhite{1, 1, 1};
constexpr Rgba kBlack{0, 0, 0};

/// A colour of the game's palette.
Rgba named(std::string_view name);

/// Reads a palette name or "#rrggbb", each with an optional "+20" (lighter), "-20" (darker) and "/50" (opacity), in
/// percent.
Rgba colorOf(const Recipe& text, std::string_view fallback = {});
Rgba colorOf(const Recipe& text, const Rgba& fallback);

} // namespace qm::assets
