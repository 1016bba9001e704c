#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qm {

/// The coverage of one glyph, cut to its ink, in rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen, on the baseline, to the bitmap's left and top edge; `top` counts upwards.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One face of a TrueType or OpenType file, at any size.
class Typeface {
public:
    /// Nothing when the file is no font.
    static std::unique_ptr<Typeface> open(const std::filesystem::path& file, int faceIndex);
    ~Typeface();

    /// How far a character moves the pen, as a share of the font size. It does not depend on the size drawn, so a
    /// layout holds on every display. A character that the face lacks is reported and counts as its marker box.
    double advance(char32_t character);

    /// With an `outline` above 0, the stroke of that radius along the glyph's edge.
    GlyphBitmap rasterise(char32_t character, int pixelSize, int outline);

private:
    struct Fonts;
    explicit Typeface(std::unique_ptr<Fonts> fonts);

    std::unique_ptr<Fonts> fonts_;
    std::unordered_map<char32_t, double> advances_;
};

} // namespace qm
