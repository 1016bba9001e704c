/*
 * Turns markup into child nodes in one pass: `parseText` makes items, `splitText` cuts them into
 * chunks that fit the width, and `adjustText` gives each chunk its x and row. The constructor then
 * only works out heights and adds a label or sprite per chunk.
 */
#include "game/views/public/node/RichText.h"

#include "game/views/public/node/RichTextLayout.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/text/Label.h"

#include <numeric>

namespace qm {
namespace {

richtext::Measure engineMeasure() {
    return {.character =
                [](std::string_view character, double size, const std::string& font) {
                    return Size(Label::widthOf(character, size, font), size + Label::kLeading);
                },
            .picture = [](const std::string& path) { return TextureCache::fun_Instance().get(path)->size(); }};
}

Node& addChunk(Node& parent, const richtext::Chunk& chunk) {
    if (chunk.type == richtext::Kind::Picture) {
        auto& picture = parent.add<Sprite>(chunk.content);
        picture.setScale(chunk.scale);
        return picture;
    }
    auto& label = parent.add<Label>(chunk.content, chunk.size, chunk.font);
    // `splitText` has given every chunk a colour, so the optional is never empty here.
    label.setColor(*chunk.color);
    return label;
}

} // namespace

RichText::RichText(const Setup& setup) {
    auto chunks =
        richtext::splitText(richtext::parseText(setup.txt), setup.width, setup.size, setup.color, engineMeasure());
    const std::vector<double> rows = richtext::adjustText(chunks, setup.width, setup.rowInterval);
    std::vector<double> depths(rows.size());
    // Running sums give the depth of each row's bottom: rows of 25 and 30 end at 25 and 55.
    std::partial_sum(rows.begin(), rows.end(), depths.begin());

    for (const richtext::Chunk& chunk : chunks) {
        // Such a chunk only carries a line break, and its height is already in `rows`.
        if (chunk.content.empty())
            continue;
        const double spare = rows[chunk.line - 1] - chunk.height;
        // Top, middle and bottom put none, half or all of the spare room above. In a first row of
        // 30, a chunk 20 high set to the middle has 5 above it and its bottom at 10 - 5 - 30 =
        // -25.
        const double spareAbove = spare * static_cast<int>(chunk.align) / 2;
        Node& node = addChunk(*this, chunk);
        node.setAnchor(Anchor::bottomLeft);
        node.setPosition(chunk.x, spare - spareAbove - depths[chunk.line - 1]);
    }
    // `adjustText` gives at least one row, so `back()` is valid for an empty text too.
    setSize({setup.width, depths.back()});
    setCascadeOpacity(true);
}

} // namespace qm
