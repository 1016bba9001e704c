#include "util/ui/Factories.h"

#include "util/Text.h"
#include "util/ui/Markup.h"

#include <stdexcept>

namespace qm::ui {
namespace {

constexpr double kDefaultFontSize = 20;
constexpr Vec2 kCaptionOffset{0, -2};
constexpr double kCaptionMargin = 8;

template <class T, class Spec, class... Args>
T& make(const Spec& spec, Args&&... args) {
    if (!spec.parent)
        throw std::invalid_argument("a widget needs a parent");
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    node->setAnchor(spec.anchor);
    node->setPosition(spec.pos);
    node->setScale(spec.scale);
    return spec.parent->addChild(std::move(node), spec.z);
}

/// An absent picture stays absent.
std::string joined(std::string_view prefix, std::string_view name) {
    return name.empty() ? std::string() : std::string(prefix).append(name);
}

RichElement createRichTextItem(const MarkupRun& run, RichElement plain) {
    const auto bar = run.isPiece ? run.text.find('|') : run.text.npos;
    if (bar == run.text.npos) {
        plain.text = run.text;
    } else if (const auto key = run.text.substr(0, bar); key == "img") {
        plain.picture = run.text.substr(bar + 1);
        plain.color = Color::white();
    } else {
        plain.text = run.text.substr(bar + 1);
        plain.color = tocolor(key);
    }
    return plain;
}

} // namespace

Sprite& createSprite(const PictureSpec& spec) {
    return make<Sprite>(spec, spec.pic);
}

ImageView& createImage(const PictureSpec& spec, WidgetListener listener) {
    auto& image = make<ImageView>(spec, spec.pic);
    if (listener)
        image.setListener(std::move(listener));
    return image;
}

Progress& createLoadingBar(const PictureSpec& spec) {
    return make<Progress>(spec, spec.pic);
}

ImageView& createNineSlice(const NineSliceSpec& spec) {
    auto& image = make<ImageView>(spec, spec.pic);
    image.setCapInsets(spec.capInsets);
    image.setSize(spec.size);
    return image;
}

void createSprites(Node& parent, std::string_view prefix, const std::vector<SpriteEntry>& entries, Vec2 anchor) {
    for (const SpriteEntry& entry : entries)
        createSprite({.pic = joined(prefix, entry.pic), .anchor = anchor, .pos = entry.pos, .parent = &parent});
}

Button& createButton(const ButtonSpec& spec, WidgetListener listener) {
    auto& button = spec.stem.empty() ? make<Button>(spec, spec.norPic, spec.selPic, spec.disPic)
                                     : make<Button>(spec, joined(spec.stem, "_n.png"), joined(spec.stem, "_s.png"),
                                                    joined(spec.stem, "_d.png"));
    button.setSize(spec.size.value_or(button.size()));
    button.setListener(std::move(listener));
    button.setPressZoom(spec.pressZoom);
    button.setTag(spec.tag);
    if (const auto& caption = spec.font) {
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

Label& createLabel(const LabelSpec& spec) {
    const zq::TextRecord* record = spec.language.empty() ? nullptr : &zq::LanguageProperties::get(spec.language);
    auto& label = make<Label>(spec, record ? record->content : spec.txt.text,
                              spec.size.value_or(record ? record->size : kDefaultFontSize), spec.fontName);
    label.setColor(spec.color);
    label.setOutline(spec.stroke);
    label.setDimensions(spec.dimensions);
    label.setAlignment(spec.align, spec.valign);
    label.setMaxWidth(spec.maxWidth);
    return label;
}

Label& createText(LabelSpec spec) {
    if (!spec.language.empty())
        spec.size.reset();
    return createLabel(spec);
}

BitmapLabel& createLabelBMFont(const BitmapLabelSpec& spec) {
    return make<BitmapLabel>(spec, spec.font, spec.txt.text);
}

RichLabel& createRichText(const RichTextSpec& spec) {
    return make<RichLabel>(spec, spec.contentSize,
                           createRichTextItems(spec.txt.text, spec.color, spec.size, spec.stroke), spec.align);
}

std::vector<RichElement> createRichTextItems(std::string_view markup, Color color, double size, double stroke) {
    std::vector<RichElement> elements;
    for (const MarkupRun& run : markup.empty() ? std::vector<MarkupRun>(1) : splitMarkup(markup)) {
        const int tag = static_cast<int>(elements.size()) + 1;
        elements.push_back(createRichTextItem(
            run, {.tag = tag, .color = color, .fontSize = size, .font = FONT::HEI, .outline = stroke}));
    }
    return elements;
}

EditBox& createEditBox(const EditBoxSpec& spec) {
    auto& box = make<EditBox>(spec, spec.size, spec.pic);
    box.setPlaceholder(spec.holder.txt.text, spec.holder.fontsize, spec.holder.fontcolor);
    box.setMaxLength(spec.length);
    box.setInputMode(spec.inputMode);
    box.setInputFlag(spec.inputFlag);

    const EditContentSpec& content = spec.content;
    const Size area = content.dimensions.value_or(box.textArea().size());
    box.setTextArea({content.pos.value_or(box.textArea().at(content.anchor)) - area.at(content.anchor), area});
    box.setTextStyle(content.fontsize, content.fontcolor);
    box.setAlignment(content.align);
    box.setText(content.txt.text);
    return box;
}

void adjustCenterX(const std::vector<Node*>& nodes, double centerX, double gap) {
    const auto slotOf = [gap](const Node& node) { return node.size().width * node.scaleX() + gap; };
    double x = centerX;
    for (const Node* node : nodes)
        x -= slotOf(*node) / 2;
    for (Node* node : nodes) {
        node->setAnchor({0, node->anchor().y});
        // The kit's tappable nodes are drawn around their origin.
        node->setPositionX(x - node->localBounds().x * node->scaleX());
        x += slotOf(*node);
    }
}

} // namespace qm::ui
