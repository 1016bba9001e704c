/*
 * Reads bitmap fonts from XML and draws one line of text with them. Labels share their fonts
 * through a cache, and `layOut` turns the text into quads that `draw` only replays, so whatever
 * changes the text or the font must lay out again. A font that fails to load stays in the cache
 * without glyphs, and its labels consist of markers.
 */
#include "platform/engine/text/BitmapLabel.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/core/Utf8.h"
#include "platform/engine/AssetFile.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/TextureCache.h"

#include <fmt/format.h>

#include <map>

namespace qm {

struct BitmapFont {
    struct Glyph {
        Rect source;
        double advance = 0;
    };

    std::string path;
    /// Absent for a font that could not be read.
    std::shared_ptr<Texture> texture;
    double lineHeight = 20;
    std::map<char32_t, Glyph> glyphs;
};

namespace {

constexpr double kMarkerWidth = 12;
constexpr Color kMarkerColor{255, 0, 255};

BitmapFont readFont(const std::string& path) {
    const Value file = parseXml(readAsset(path), "font");
    BitmapFont font{path, TextureCache::fun_Instance().tryGet(pathBeside(path, file["texture"].toString())),
                    number(file, "lineHeight")};
    requireThat(font.texture != nullptr, "its texture can't be read");
    requireThat(font.lineHeight > 0, "its lines have no height");
    for (const Value& glyph : file["glyphs"].items()) {
        const std::u32string character = utf8::decode(glyph["char"].toString());
        const Rect source(number(glyph, "x"), number(glyph, "y"), number(glyph, "w"), number(glyph, "h"));
        requireThat(character.size() == 1, "a glyph is not one character");
        // A rectangle that the cut to the texture leaves unchanged lies wholly inside it.
        requireThat(!source.empty() && source.intersection({{}, font.texture->size()}) == source,
                    "a glyph lies outside the texture");
        // Without an advance of its own a glyph moves the pen by its width. A character listed
        // twice keeps the later entry.
        font.glyphs[character.front()] = {source, number(glyph, "advance", source.width)};
    }
    return font;
}

/// The run's bitmap fonts, each read once.
class BitmapFonts : public Singleton<BitmapFonts> {
public:
    std::shared_ptr<const BitmapFont> get(std::string_view path) {
        const std::string name = Files::fun_Instance().canonicalName(path);
        auto& font = fonts_[name];
        if (!font) {
            // The empty font is stored before the attempt, and `*font` changes only once
            // `readFont` has returned, so after a failure later calls get the empty font and don't
            // read the file again.
            font = std::make_shared<BitmapFont>();
            tryLoading("font", name, [&] { *font = readFont(name); });
        }
        return font;
    }

private:
    std::map<std::string, std::shared_ptr<BitmapFont>> fonts_;
};

} // namespace

BitmapLabel::BitmapLabel(std::string_view font, std::string_view text) : text_(text) {
    setAnchor(Anchor::center);
    setFont(font);
}

void BitmapLabel::setText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layOut();
    }
}

void BitmapLabel::setFont(std::string_view path) {
    font_ = BitmapFonts::fun_Instance().get(path);
    layOut();
}

void BitmapLabel::layOut() {
    quads_.clear();
    double pen = 0;
    for (const char32_t character : utf8::decode(text_)) {
        if (const auto found = font_->glyphs.find(character); found != font_->glyphs.end()) {
            const auto& [source, advance] = found->second;
            quads_.push_back({{pen, 0, source.width, font_->lineHeight}, source});
            pen += advance;
        } else {
            // A font without a texture has no glyphs at all, so its characters are not reported
            // one by one.
            if (font_->texture)
                reportMissing("glyph", fmt::format("{} in {}", utf8::encode({&character, 1}), font_->path));
            quads_.push_back({{pen, 0, kMarkerWidth, font_->lineHeight}});
            pen += kMarkerWidth + 1;
        }
    }
    // The width ends at the last quad, not at the pen: two glyphs 10 wide with an advance of 12
    // give 22, not 24.
    setSize({quads_.empty() ? 0 : quads_.back().area.right(), font_->lineHeight});
}

void BitmapLabel::draw(Canvas& canvas) {
    for (const Quad& quad : quads_) {
        // A source that isn't empty comes from a glyph, and only a font whose texture was read has
        // glyphs, so the texture below is not null.
        if (quad.source.empty())
            canvas.fill(quad.area, kMarkerColor);
        else
            canvas.quad(*font_->texture, quad.area, quad.source);
    }
}

} // namespace qm
