#pragma once

#include "platform/core/Run.h"
#include "platform/engine/draw/Texture.h"
#include "platform/engine/text/Typeface.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace qm {

/// A glyph on a page of the atlas. Without ink it has no texture.
struct AtlasGlyph {
    SpriteFrame frame;
    /// In pixels from the pen to the frame's lower left.
    Vec2 offset;
};

/// The run's typefaces, and the atlas into which their glyphs are rasterised on first use.
class Fonts : public Singleton<Fonts> {
public:
    /// The font file that the search finds. In its absence the system's Noto Sans CJK stands in, which for any path but
    /// `kRegularFont` and `kBoldFont` is reported. Throws when that is not installed either.
    Typeface& face(std::string_view path);

    AtlasGlyph glyph(Typeface& face, char32_t character, int pixelSize, int outline);

private:
    AtlasGlyph pack(const GlyphBitmap& bitmap);
    void startPage();

    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> faces_;
    std::map<std::tuple<const Typeface*, char32_t, int, int>, AtlasGlyph> glyphs_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    // The page fills in shelves from its top left.
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
};

} // namespace qm
