/*
 * Lays out runs of text and pictures as rows of child nodes. setElements flattens the elements
 * into a Flow, lets breakLines cut it into lines, and has fillRow turn each line into a row of
 * labels and sprites. The Flow points into elements_, so it must be used up before the elements
 * change again.
 */
#include "platform/engine/text/RichLabel.h"

#include "platform/core/Utf8.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/text/Fonts.h"
#include "platform/engine/text/LineBreaker.h"

#include <algorithm>

namespace qm {
namespace {

/// Stands for a picture among the characters; lines break around it as around an ideograph.
constexpr char32_t kPictureCharacter = 0xFFFC;
constexpr double kTallestPicture = 1.5; // in font sizes

/// All elements as one row of characters.
struct Flow {
    // The three run in parallel: an index means the same character in each, so the range of a
    // TextLine fits them all.
    std::u32string characters;
    std::vector<double> advances;
    std::vector<const RichElement*> elements;

    void add(char32_t character, double advance, const RichElement& element) {
        characters += character;
        advances.push_back(advance);
        elements.push_back(&element);
    }
};

Size pictureSize(const RichElement& element) {
    const Size size = TextureCache::fun_Instance().get(element.picture)->size();
    // Pictures only ever shrink: at font size 20 the limit is 30, so one of 40 by 60 becomes 20 by
    // 30, and one 24 high stays as it is.
    return size * std::min(1.0, element.fontSize * kTallestPicture / size.height);
}

Flow flowOf(const std::vector<RichElement>& elements) {
    Flow flow;
    for (const RichElement& element : elements) {
        if (!element.picture.empty()) {
            // The scaled width, as addPiece gives it to the sprite, so that lines break by what is
            // shown.
            flow.add(kPictureCharacter, pictureSize(element).width, element);
            continue;
        }
        Fonts& fonts = Fonts::fun_Instance();
        const std::u32string characters = utf8::decode(element.text);
        const std::vector<double> advances = fonts.advances(fonts.face(element.font), characters, element.fontSize);
        for (std::size_t i = 0; i < characters.size(); ++i)
            flow.add(characters[i], advances[i], element);
    }
    return flow;
}

Node& addPiece(Node& row, const RichElement& element, std::u32string_view characters) {
    if (!element.picture.empty()) {
        auto& sprite = row.add<Sprite>(element.picture);
        sprite.setSize(pictureSize(element));
        return sprite;
    }
    auto& label = row.add<Label>(utf8::encode(characters), element.fontSize, element.font);
    label.setOutline(element.outline);
    return label;
}

/// Fills a row with the pieces of one line, side by side about its x axis, and gives the line's height.
double fillRow(Node& row, const Flow& flow, const TextLine& line) {
    double x = 0;
    // An empty line has no pieces and takes its height from the element at its start. After a
    // final line feed that start lies one past the end, hence the clamp.
    double height = flow.elements[std::min(line.begin, flow.elements.size() - 1)]->fontSize + Label::kLeading;
    for (std::size_t begin = line.begin, end = begin; begin < line.end; begin = end) {
        const RichElement& element = *flow.elements[begin];
        // Elements are told apart by address, so two equal neighbours still make two pieces.
        while (end < line.end && flow.elements[end] == &element)
            ++end;
        Node& piece = addPiece(row, element, flow.characters.substr(begin, end - begin));
        piece.setColor(element.color);
        piece.setTag(element.tag);
        piece.setAnchor(Anchor::left);
        piece.setPositionX(x);
        x += piece.size().width;
        height = std::max(height, piece.size().height);
    }
    return height;
}

} // namespace

RichLabel::RichLabel(Size dimensions, std::vector<RichElement> elements, Align align)
    : dimensions_(dimensions), align_(align) {
    setAnchor(Anchor::center);
    setCascadeOpacity(true);
    setElements(std::move(elements));
}

void RichLabel::setElements(std::vector<RichElement> elements) {
    removeAllChildren();
    elements_ = std::move(elements);
    text_.clear();
    for (const RichElement& element : elements_)
        text_ += element.text;
    const Flow flow = flowOf(elements_);
    // fillRow relies on a flow that has at least one character.
    if (flow.characters.empty())
        return setSize(dimensions_);

    const std::vector<TextLine> lines = breakLines(flow.characters, flow.advances, dimensions_.width);
    const double width =
        dimensions_.width > 0 ? dimensions_.width : std::ranges::max(lines, {}, &TextLine::width).width;
    double depth = 0;
    for (const TextLine& line : lines) {
        Node& row = add();
        const double height = fillRow(row, flow, line);
        // Rows hang down from 0, as the total height is not known yet. In a width of 200, a
        // centred line of 120 starts at 40.
        row.setPosition((width - line.width) * shareBefore(align_), -depth - height / 2);
        depth += height;
    }
    setSize({width, dimensions_.height > 0 ? dimensions_.height : depth});
    // Lifts the rows so that the first one touches the top: two of height 25 go from -12.5 and
    // -37.5 to 37.5 and 12.5, or to 87.5 and 62.5 in a fixed height of 100.
    for (Node* row : children())
        row->setPositionY(row->position().y + size().height);
}

} // namespace qm
