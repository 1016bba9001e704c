#pragma once

#include "platform/core/Run.h"
#include "platform/engine/draw/Texture.h"
#include "platform/engine/text/Typeface.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace qm {

/// A glyph on a page of the atlas. Without ink it has no texture.
struct AtlasGlyph {
    SpriteFrame frame;
    /// In pixels from the pen to the frame's lower left.
    Vec2 offset;
    /// In its own colours, which a label does not tint.
    bool inColour = false;
};

/// The run's typefaces, and the atlas into which their glyphs are rasterised on first use.
///
/// Emoji come from the system's colour emoji font, which stands in for every face: for the clusters that ask for colour
/// (see `asksForColour`) and the characters that a face lacks. Without that font they show as the face's marker box,
/// and its absence is reported once.
class Fonts : public Singleton<Fonts> {
public:
    /// The font file that the search finds. In its absence the system's Noto Sans CJK stands in, which for any path but
    /// `kRegularFont` and `kBoldFont` is reported. Throws when that is not installed either.
    Typeface& face(std::string_view path);

    /// How far each character of a text moves the pen in a font of `fontSize`: each cluster's advance (see
    /// `clusterEnd`) lies on its first character, and the others have 0.
    std::vector<double> advances(Typeface& face, std::u32string_view text, double fontSize);
    AtlasGlyph glyph(Typeface& face, std::u32string_view cluster, int pixelSize, int outline);

private:
    /// The face that draws a cluster in place of `face`.
    Typeface& drawing(Typeface& face, std::u32string_view cluster);
    Typeface* colourFace();
    AtlasGlyph pack(const GlyphBitmap& bitmap);
    void startPage();

    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> faces_;
    std::unique_ptr<Typeface> colourFace_;
    bool colourFaceSought_ = false;
    std::map<std::tuple<const Typeface*, std::u32string, int, int>, AtlasGlyph, std::less<>> glyphs_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    // The page fills in shelves from its top left.
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
};

} // namespace qm
