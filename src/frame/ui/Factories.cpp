/*
 * Turns the parameter records into nodes of the scene tree. The factories go through `make`,
 * directly or by way of another factory; it places the node and gives it to the parent, and the
 * factory then sets what is particular to its widget on the reference that comes back. The parent
 * owns the node, so such a reference is good only while the node lives. `createRichTextItems`
 * makes only the elements of a rich text, and `adjustCenterX` moves nodes that exist already.
 */
#include "frame/ui/Factories.h"

#include "frame/ui/Markup.h"
#include "util/Text.h"

#include <stdexcept>

namespace qm::ui {
namespace {

constexpr double kDefaultFontSize = 20;
constexpr Vec2 kCaptionOffset{0, -2};
constexpr double kCaptionMargin = 8;
constexpr double kLightOutline = 1.5;

template <class T, class Params, class... Args>
T& make(const Params& params, Args&&... args) {
    // Runs before the node is built, so a record without a parent leaves nothing behind but the
    // exception.
    if (!params.parent)
        throw std::invalid_argument("a widget needs a parent");
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    node->setAnchor(params.anchor);
    node->setPosition(params.pos);
    node->setScale(params.scale);
    // Ownership passes to the parent here. The fields read above are why each record must have
    // `anchor`, `pos`, `scale`, `parent` and `z` under these names.
    return params.parent->addChild(std::move(node), params.z);
}

/// An absent picture stays absent.
std::string joined(std::string_view prefix, std::string_view name) {
    // With the prefix "ui/", the name "a.png" gives "ui/a.png", but an empty name gives an empty
    // path and not "ui/".
    return name.empty() ? std::string() : std::string(prefix).append(name);
}

// Turns one run into an element. `plain` arrives with the tag and style of the whole text, and a
// piece overrides only what it names.
RichElement createRichTextItem(const MarkupRun& run, RichElement plain) {
    // Only the first bar divides: "{255,0,0|a|b}" has the key "255,0,0" and the text "a|b". A
    // piece without a bar is shown as plain text, without its braces, which `splitMarkup` has cut
    // off.
    const auto bar = run.isPiece ? run.text.find('|') : run.text.npos;
    if (bar == run.text.npos) {
        plain.text = run.text;
    } else if (const auto key = run.text.substr(0, bar); key == "img") {
        plain.picture = run.text.substr(bar + 1);
        plain.color = Color::white();
    } else {
        plain.text = run.text.substr(bar + 1);
        plain.color = tocolor(key);
        // Yellow and white are read on the light panels only with an outline.
        constexpr int kLight = 200;
        // Blue is not tested, so one condition covers both colours: 255,255,0 and 255,255,255 get
        // the outline, 255,0,0 does not. An outline that the caller chose is kept, and runs
        // outside a coloured piece never come here.
        if (plain.outline == 0 && plain.color.r >= kLight && plain.color.g >= kLight)
            plain.outline = kLightOutline;
    }
    return plain;
}

} // namespace

Sprite& createSprite(const PictureParams& params) {
    return make<Sprite>(params, params.pic);
}

ImageView& createImage(const PictureParams& params, WidgetListener listener) {
    auto& image = make<ImageView>(params, params.pic);
    if (listener)
        image.setListener(std::move(listener));
    return image;
}

Progress& createLoadingBar(const PictureParams& params) {
    return make<Progress>(params, params.pic);
}

Sprite& createSpinner(const PictureParams& params) {
    Sprite& spinner = make<Sprite>(params, "common/loading.png");
    spinner.run(act::forever(act::rotateBy(1, 360)));
    return spinner;
}

ImageView& createNineSlice(const NineSliceParams& params) {
    auto& image = make<ImageView>(params, params.pic);
    image.setCapInsets(params.capInsets);
    image.setSize(params.size);
    return image;
}

void createSprites(Node& parent, std::string_view prefix, const std::vector<SpriteEntry>& entries, Vec2 anchor) {
    for (const SpriteEntry& entry : entries)
        createSprite({.pic = joined(prefix, entry.pic), .anchor = anchor, .pos = entry.pos, .parent = &parent});
}

Button& createButton(const ButtonParams& params, WidgetListener listener) {
    // A stem wins over the three separate paths, which are then not read: "common/ok" stands for
    // "common/ok_n.png", "common/ok_s.png" and "common/ok_d.png".
    auto& button = params.stem.empty() ? make<Button>(params, params.norPic, params.selPic, params.disPic)
                                       : make<Button>(params, joined(params.stem, "_n.png"),
                                                      joined(params.stem, "_s.png"), joined(params.stem, "_d.png"));
    // Must come before the caption, which takes its place and its greatest width from the button's
    // size.
    button.setSize(params.size.value_or(button.size()));
    button.setListener(std::move(listener));
    button.setPressZoom(params.pressZoom);
    button.setTag(params.tag);
    if (const auto& caption = params.font) {
        // On a button 200 wide the caption may take 200 - 2 * 8 = 184 before it is set smaller.
        // Its own `pos` is added to the middle of the button and the usual shift of 2 down.
        button.lbl = createLabel({.txt = caption->txt,
                                  .size = caption->size,
                                  .fontName = FONT::TE_HEI,
                                  .color = caption->color,
                                  .stroke = caption->stroke,
                                  .maxWidth = button.size().width - 2 * kCaptionMargin,
                                  .pos = button.size().center() + kCaptionOffset + caption->pos,
                                  .parent = &button});
    }
    return button;
}

void createBttons(Node& parent, std::string_view prefix, const std::vector<ButtonEntry>& entries,
                  const WidgetListener& listener, bool noZoom) {
    int tag = 0;
    for (const ButtonEntry& entry : entries) {
        // Each button gets its own copy of the listener, so the tag is what tells the buttons
        // apart. Reordering the entries changes the tags that a listener sees.
        createButton({.norPic = joined(prefix, entry.norPic),
                      .selPic = joined(prefix, entry.selPic),
                      .disPic = joined(prefix, entry.disPic),
                      .pressZoom = !noZoom,
                      .tag = ++tag,
                      .pos = entry.pos,
                      .scale = entry.scale,
                      .parent = &parent},
                     listener);
    }
}

Label& createLabel(const LabelParams& params) {
    // A key wins over `txt`. The record is held by pointer only for this call, and supplies both
    // the text and the fallback for the size.
    const zq::TextRecord* record = params.language.empty() ? nullptr : &zq::LanguageProperties::get(params.language);
    auto& label = make<Label>(params, record ? record->content : params.txt.text,
                              params.size.value_or(record ? record->size : kDefaultFontSize), params.fontName);
    label.setColor(params.color);
    label.setOutline(params.stroke);
    label.setDimensions(params.dimensions);
    label.setAlignment(params.align, params.valign);
    label.setMaxWidth(params.maxWidth);
    return label;
}

// Takes the record by value because it clears the size in its own copy. With a key whose record
// says 24 and a `size` of 30, `createLabel` uses 30 and this uses 24; without a key both use 30.
Label& createText(LabelParams params) {
    if (!params.language.empty())
        params.size.reset();
    return createLabel(params);
}

BitmapLabel& createLabelBMFont(const BitmapLabelParams& params) {
    return make<BitmapLabel>(params, params.font, params.txt.text);
}

RichLabel& createRichText(const RichTextParams& params) {
    return make<RichLabel>(params, params.contentSize,
                           createRichTextItems(params.txt.text, params.color, params.size, params.stroke),
                           params.align);
}

std::vector<RichElement> createRichTextItems(std::string_view markup, Color color, double size, double stroke) {
    std::vector<RichElement> elements;
    // `splitMarkup` gives no runs for an empty text, so one empty run stands in. The result then
    // still has an element that carries the colour, size and outline.
    for (const MarkupRun& run : markup.empty() ? std::vector<MarkupRun>(1) : splitMarkup(markup)) {
        // Tags count the elements from 1, pictures included.
        const int tag = static_cast<int>(elements.size()) + 1;
        elements.push_back(createRichTextItem(
            run, {.tag = tag, .color = color, .fontSize = size, .font = FONT::HEI, .outline = stroke}));
    }
    return elements;
}

EditBox& createEditBox(const EditBoxParams& params) {
    auto& box = make<EditBox>(params, params.size, params.pic);
    box.setPlaceholder(params.holder.txt.text, params.holder.fontsize, params.holder.fontcolor);
    box.setMaxLength(params.length);
    box.setInputMode(params.inputMode);
    box.setInputFlag(params.inputFlag);

    const EditContentParams& content = params.content;
    const Size area = content.dimensions.value_or(box.textArea().size());
    // `pos` is where the anchor point of the area goes, so the area's own offset to that point is
    // taken off: a 100 by 30 area with its middle at (60, 20) starts at (10, 5). Without a `pos`,
    // the same anchor point of the box's present area is used, which is why that area is read
    // before it is replaced.
    box.setTextArea({content.pos.value_or(box.textArea().at(content.anchor)) - area.at(content.anchor), area});
    box.setTextStyle(content.fontsize, content.fontcolor);
    box.setAlignment(content.align);
    box.setText(content.txt.text);
    return box;
}

void adjustCenterX(const std::vector<Node*>& nodes, double centerX, double gap) {
    const auto slotOf = [gap](const Node& node) { return node.size().width * node.scaleX() + gap; };
    // Starts half the row to the left of the centre. Widths of 100 and 60 with a gap of 10 take
    // slots of 110 and 70, so around 480 the row starts at 480 - 90 = 390 and the second node
    // stands at 500. The gap after the last node counts as part of the row.
    double x = centerX;
    for (const Node* node : nodes)
        x -= slotOf(*node) / 2;
    for (Node* node : nodes) {
        // The node keeps this left anchor afterwards; only its vertical part stays as the caller
        // set it. Bounds that start at -50 move a node at scale 1 right by 50, so that its left
        // edge lands on `x`.
        node->setAnchor({0, node->anchor().y});
        // The kit's tappable nodes are drawn around their origin.
        node->setPositionX(x - node->localBounds().x * node->scaleX());
        x += slotOf(*node);
    }
}

} // namespace qm::ui
