/*
 * Turns each `font` entry into a texture of glyphs and an XML description of them. `planFonts`
 * expands the entry and adds the job; `makeFont` draws one canvas per distinct character, hands it
 * to the atlas together with its advance, and puts the packed frames under a head that names the
 * texture and the line height.
 */
#include "tools/assets/Plan.h"
#include "tools/assets/art/Lettering.h"
#include "tools/assets/make/Atlas.h"
#include "tools/assets/make/Makers.h"
#include "tools/assets/make/Xml.h"

#include <cmath>
#include <set>

namespace qm::assets {
namespace {

// Added to the `chars` of every font, so these need not be listed; repeats collapse in the set.
constexpr std::string_view kAlwaysThere = "0123456789+-/%.,:x ";

std::set<std::string> charactersOf(std::string_view text) {
    std::set<std::string> characters;
    for (std::size_t start = 0, end = 1; start < text.size(); start = end++) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. In "aé", the bytes 61 C3 A9, the
        // cut falls before C3 and A9 stays with it.
        while (end < text.size() && (text[end] & 0xC0) == 0x80)
            ++end;
        characters.emplace(text.substr(start, end - start));
    }
    return characters;
}

std::vector<std::string> makeFont(const std::string& stem, const Recipe& font) {
    const double size = font["size"].number();
    const Ink ink = Ink::read(font, "color", {.color = named("white"), .outline = named("ink")}, size);
    // Leaves room for the outline on every side: size 20 with an outline of 2 gives a rim of 3 and
    // a line height of 26.
    const double rim = std::ceil(ink.outlineWidth + 1);
    const double lineHeight = std::ceil(size + 2 * rim);
    Atlas atlas;
    for (const std::string& character : charactersOf(font["chars"].text("").append(kAlwaysThere))) {
        const Lettering glyph(character, size, ink.typeface);
        Canvas canvas({std::ceil(glyph.advance()) + 2 * rim, lineHeight});
        glyph.drawOnLine(canvas, {rim, lineHeight / 2}, ink);
        // Narrower than the canvas, which also holds both rims. A glyph advance of 11.4 with that
        // outline gives a canvas 18 wide but an advance of 12.
        const double advance = std::round(glyph.advance() + ink.outlineWidth / 2);
        atlas.add(Recipe().with("char", character).with("advance", advance), std::move(canvas));
    }
    font.requireAllRead();
    const Atlas::Packed packed = atlas.pack();
    const Recipe head = Recipe().with("texture", stem + ".png").with("lineHeight", lineHeight);
    return {toXml("font", head.with("glyphs", packed.frames)), packed.png};
}

} // namespace

void planFonts(Plan& plan) {
    plan.visit("font", [&](const std::string& path, const Recipe& entry, const Recipe& variables) {
        const std::string key = Plan::kAssets + path;
        plan.add({{key + ".fnt", key + ".png"},
                  plan.content().expand(entry, variables),
                  std::bind_front(makeFont, stemOf(path))});
    });
}

} // namespace qm::assets
