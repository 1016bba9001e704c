/*
 * Finds the typeface that draws a cluster and keeps its rasterised glyphs packed on shared texture
 * pages. Measuring and rasterising both choose the face through `drawing`, so a cluster's advance
 * and its picture agree. A glyph not yet known is rasterised, placed by `pack` and remembered by
 * face, characters, pixel size and outline. When the store or the atlas is full, the known glyphs
 * are forgotten and made again on demand.
 */
#include "platform/engine/text/Fonts.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/engine/text/Clusters.h"
#include "platform/engine/text/Label.h"

#include <stdexcept>

namespace qm {
namespace {

constexpr char kSystemRegular[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr char kSystemBold[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedChineseFace = 2;
constexpr char kSystemEmoji[] = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 4;
/// Glyphs without ink take no room on a page, so the pages alone don't bound how many are known.
constexpr std::size_t kMostGlyphs = 8192;
/// Keeps the smoothing of a scaled glyph from reaching into its neighbours.
constexpr int kGap = 1;
// White even where transparent: a plain glyph writes only the alpha, and the label's tint gives
// the colour.
constexpr Color kClear{255, 255, 255, 0};

std::unique_ptr<Typeface> openFace(std::string_view path) {
    const auto file = Files::fun_Instance().find(path);
    if (auto face = file ? Typeface::open(*file, 0) : nullptr)
        return face;
    // A file that was found but can't be opened is reported even for the two standard fonts; only
    // their absence is silent.
    if (file || (path != kRegularFont && path != kBoldFont))
        reportMissing("font", path);
    if (auto face = Typeface::open(path == kBoldFont ? kSystemBold : kSystemRegular, kSimplifiedChineseFace))
        return face;
    throw std::runtime_error("no font for Chinese text: install the package fonts-noto-cjk");
}

} // namespace

Typeface& Fonts::face(std::string_view path) {
    auto found = faces_.find(path);
    // When `openFace` throws, nothing is stored, and the next call tries again.
    if (found == faces_.end())
        found = faces_.emplace(path, openFace(path)).first;
    return *found->second;
}

std::vector<double> Fonts::advances(Typeface& face, std::u32string_view text, double fontSize) {
    std::vector<double> advances(text.size());
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = clusterEnd(text, begin);
        const std::u32string_view cluster = text.substr(begin, end - begin);
        advances[begin] = drawing(face, cluster).advance(cluster) * fontSize;
    }
    return advances;
}

AtlasGlyph Fonts::glyph(Typeface& face, std::u32string_view cluster, int pixelSize, int outline) {
    Typeface& drawn = drawing(face, cluster);
    if (const auto found = glyphs_.find(std::tuple(&drawn, cluster, pixelSize, outline)); found != glyphs_.end())
        return found->second;
    // Must come before the insertion: `pack` may empty `glyphs_` when it starts a page, and the
    // new glyph has to outlast that.
    AtlasGlyph packed = pack(drawn.rasterise(cluster, pixelSize, outline));
    if (glyphs_.size() >= kMostGlyphs)
        glyphs_.clear();
    glyphs_.emplace(std::tuple(&drawn, std::u32string(cluster), pixelSize, outline), packed);
    return packed;
}

Typeface& Fonts::drawing(Typeface& face, std::u32string_view cluster) {
    // A bare heart, U+2764, stays with a face that has it, while U+2764 U+FE0F asks for colour and
    // tries the emoji font first. Spaces and control characters stay with the face.
    if (cluster.empty() || cluster.front() <= U' ' || (!asksForColour(cluster) && face.provides(cluster.front())))
        return face;
    Typeface* colour = colourFace();
    return colour && colour->provides(cluster.front()) ? *colour : face;
}

Typeface* Fonts::colourFace() {
    if (!std::exchange(colourFaceSought_, true)) {
        colourFace_ = Typeface::openColour(kSystemEmoji);
        if (!colourFace_)
            reportMissing("font", kSystemEmoji);
    }
    return colourFace_.get();
}

AtlasGlyph Fonts::pack(const GlyphBitmap& bitmap) {
    Image image(bitmap.width + 2 * kGap, bitmap.height + 2 * kGap, kClear);
    const bool inColour = !bitmap.colours.empty();
    // Without ink, or too large even for an empty page. `glyph` stores this result too, so the
    // cluster isn't rasterised again at each use.
    if ((bitmap.coverage.empty() && !inColour) || std::max(image.width, image.height) > kPageSide)
        return {};
    auto coverage = bitmap.coverage.begin();
    auto colour = bitmap.colours.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (inColour)
                image.at(x + kGap, y + kGap) = *colour++;
            else
                image.at(x + kGap, y + kGap).a = *coverage++;
        }
    }

    // With its gaps a glyph of 20 by 30 takes 22 by 32, so 46 of them fit on a shelf (1012 of
    // 1024) and the next opens a new shelf below the tallest.
    if (shelfUsed_ + image.width > kPageSide) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfUsed_ = 0;
    }
    if (!page_ || shelfTop_ + image.height > kPageSide)
        startPage();
    page_->update(shelfUsed_, shelfTop_, image);
    const Rect place(shelfUsed_ + kGap, shelfTop_ + kGap, bitmap.width, bitmap.height);
    shelfUsed_ += image.width;
    shelfHeight_ = std::max(shelfHeight_, image.height);
    return {{page_, place}, Vec2(bitmap.left, bitmap.top - bitmap.height), inColour};
}

void Fonts::startPage() {
    // A full atlas starts afresh. The labels keep the pages that they still draw from.
    if (++pageCount_ > kMaxPages) {
        // The entries point into the old pages and would keep them alive. `pageCount_` counts the
        // pages since this reset, not those that labels still hold.
        glyphs_.clear();
        pageCount_ = 1;
    }
    page_ = std::make_shared<Texture>(Image(kPageSide, kPageSide, kClear));
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
}

} // namespace qm
