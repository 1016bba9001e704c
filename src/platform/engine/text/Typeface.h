#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

/// The ink of one glyph, cut to its edges, in rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen, on the baseline, to the bitmap's left and top edge; `top` counts upwards.
    int left = 0;
    int top = 0;
    /// The share of each pixel that the glyph covers, for a glyph in the label's colour.
    std::vector<std::uint8_t> coverage;
    /// In place of `coverage`, the pixels of a glyph in its own colours, with straight alpha.
    std::vector<Color> colours;
};

/// One face of a TrueType or OpenType file, at any size. It draws clusters of characters (see `clusterEnd`): a face of
/// text draws a cluster's first character, and a colour face the whole cluster as its font composes it.
class Typeface {
public:
    /// Nothing when the file is no font.
    static std::unique_ptr<Typeface> open(const std::filesystem::path& file, int faceIndex);
    /// A face of colour bitmaps of one size, as emoji fonts have, which it scales to the size drawn. Its glyphs keep
    /// their colours, and their outline is their silhouette widened. Nothing when the file is no font.
    static std::unique_ptr<Typeface> openColour(const std::filesystem::path& file);
    ~Typeface();

    bool inColour() const { return colour_; }
    bool provides(char32_t character);

    /// How far a cluster moves the pen, as a share of the font size. It does not depend on the size drawn, so a layout
    /// holds on every display. A character that the face lacks is reported and counts as its marker box.
    double advance(std::u32string_view cluster);

    /// With an `outline` above 0, the stroke of that radius along the glyph's edge.
    GlyphBitmap rasterise(std::u32string_view cluster, int pixelSize, int outline);

private:
    struct Fonts;
    Typeface(std::unique_ptr<Fonts> fonts, bool colour);

    double measure(std::u32string_view cluster);
    GlyphBitmap rasteriseText(char32_t character, int pixelSize, int outline);
    GlyphBitmap rasteriseColour(std::u32string_view cluster, int pixelSize, int outline);

    std::unique_ptr<Fonts> fonts_;
    bool colour_;
    std::unordered_map<char32_t, double> advances_;
    /// Those of clusters of more than one character.
    std::map<std::u32string, double, std::less<>> clusterAdvances_;
};

} // namespace qm
