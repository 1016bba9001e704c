#pragma once

#include "frame/managers/constants/Fonts.h"
#include "platform/engine/nodes/Progress.h"
#include "platform/engine/text/BitmapLabel.h"
#include "platform/engine/text/RichLabel.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Colors.h"
#include "util/Format.h"
#include "util/Numbers.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The widget factories. Each takes one record, adds what it makes to the record's `parent` (it throws without one) and
/// returns it. Every record ends with the same fields in the same order: `anchor` (by default the middle), `pos`,
/// `scale`, `parent`, `z`. A record only views its paths and keys, so write it inside the call.
namespace qm::ui {

/// A text to show, given as a text or a number.
struct Txt {
    std::string text;

    Txt() = default;
    Txt(std::string value) : text(std::move(value)) {}
    Txt(std::string_view value) : text(value) {}
    Txt(const char* value) : text(value) {}
    Txt(std::integral auto number) : text(std::to_string(number)) {}
    Txt(double number) : text(numberText(number)) {}
};

/// The text of a key, with its directives filled in.
std::string textOf(std::string_view key, const auto&... values) {
    if constexpr (sizeof...(values) == 0)
        return zq::text(key);
    else
        return formatText(zq::text(key), values...);
}

struct PictureParams {
    std::string_view pic;
    Vec2 anchor = Anchor::center;
    Vec2 pos;
    double scale = 1;
    Node* parent = nullptr;
    int z = 0;
};

Sprite& createSprite(const PictureParams& params);
/// With a listener it takes touches.
ImageView& createImage(const PictureParams& params, WidgetListener listener = {});
/// At 0 per cent.
Progress& createLoadingBar(const PictureParams& params);
/// The spinner "common/loading.png", turning once a second; `pic` is not read.
Sprite& createSpinner(const PictureParams& params);

struct NineSliceParams {
    std::string_view pic;
    Size size;
    /// The part that stretches, from the picture's top left; by default its middle third.
    std::optional<Rect> capInsets;
    Vec2 anchor = Anchor::center;
    Vec2 pos;
    double scale = 1;
    Node* parent = nullptr;
    int z = 0;
};

/// A picture stretched to a size with its corners kept.
ImageView& createNineSlice(const NineSliceParams& params);

struct SpriteEntry {
    std::string_view pic;
    Vec2 pos;
};

void createSprites(Node& parent, std::string_view prefix, const std::vector<SpriteEntry>& entries,
                   Vec2 anchor = Anchor::bottomLeft);

/// A button's caption, in the bold font. One that is wider than the button is set in smaller type.
struct CaptionParams {
    Txt txt;
    double size = 25;
    Color color = Color::black();
    /// From the usual place.
    Vec2 pos;
    double stroke = 0;
};

struct ButtonParams {
    /// Stands for the three pictures "<stem>_n.png", "<stem>_s.png" and "<stem>_d.png".
    std::string_view stem;
    std::string_view norPic;
    std::string_view selPic;
    std::string_view disPic;
    std::optional<CaptionParams> font;
    /// Stretches the pictures, and keeps their corners.
    std::optional<Size> size;
    bool pressZoom = false;
    int tag = -1;
    Vec2 anchor = Anchor::center;
    Vec2 pos;
    double scale = 1;
    Node* parent = nullptr;
    int z = 0;
};

/// The caption becomes the button's `lbl`. For a listener of taps see `onRelease`.
Button& createButton(const ButtonParams& params, WidgetListener listener = {});

struct ButtonEntry {
    std::string_view norPic;
    std::string_view selPic;
    std::string_view disPic;
    Vec2 pos;
    double scale = 1;
};

/// One button for each entry, tagged with its place in the list, from 1.
void createBttons(Node& parent, std::string_view prefix, const std::vector<ButtonEntry>& entries,
                  const WidgetListener& listener, bool noZoom = false);

struct LabelParams {
    /// A key of the text table, in place of `txt`.
    std::string_view language;
    Txt txt;
    /// By default that of the key's record, else 20.
    std::optional<double> size;
    std::string_view fontName = FONT::HEI;
    Color color = Color::white();
    /// The width of a black outline.
    double stroke = 0;
    /// The text wraps at a width above 0; a dimension of 0 follows the text.
    Size dimensions;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    /// A line that would be wider is set in smaller type.
    double maxWidth = 0;
    Vec2 anchor = Anchor::center;
    Vec2 pos;
    double scale = 1;
    Node* parent = nullptr;
    int z = 0;
};

Label& createLabel(const LabelParams& params);
/// As `createLabel`, but a text by key always has the size of its record.
Label& createText(LabelParams params);

struct BitmapLabelParams {
    std::string_view font;
    Txt txt;
    Vec2 anchor = Anchor::center;
    Vec2 pos;
    double scale = 1;
    Node* parent = nullptr;
    int z = 0;
};

BitmapLabel& createLabelBMFont(const BitmapLabelParams& params);
inline BitmapLabel& createBMFont(const BitmapLabelParams& params) {
    return createLabelBMFont(params);
}

struct RichTextParams {
    /// Plain text with pieces such as "{255,0,0|red words}" and "{img|common/gold.png}".
    Txt txt;
    /// A dimension of 0 follows the text.
    Size contentSize;
    Color color = Color::white();
    double size = 20;
    double stroke = 0;
    Align align = Align::Left;
    Vec2 anchor = Anchor::center;
    Vec2 pos;
    double scale = 1;
    Node* parent = nullptr;
    int z = 0;
};

RichLabel& createRichText(const RichTextParams& params);
/// The elements of a text in that markup, for `RichLabel::setElements`.
std::vector<RichElement> createRichTextItems(std::string_view markup, Color color, double size, double stroke = 0);

struct PlaceholderParams {
    double fontsize = 20;
    Color fontcolor = COLOR::GRAY;
    Txt txt;
};

struct EditContentParams {
    double fontsize = 22;
    Color fontcolor = COLOR::FONT4;
    Txt txt;
    Align align = Align::Left;
    /// The area of the text inside the box; by default all of it but a margin.
    std::optional<Vec2> pos;
    Vec2 anchor = Anchor::center;
    std::optional<Size> dimensions;
};

struct EditBoxParams {
    Size size;
    std::string_view pic;
    PlaceholderParams holder;
    /// In characters; 0 for no limit.
    int length = 0;
    InputMode inputMode = InputMode::Any;
    InputFlag inputFlag = InputFlag::None;
    EditContentParams content;
    Vec2 anchor = Anchor::center;
    Vec2 pos;
    double scale = 1;
    Node* parent = nullptr;
    int z = 0;
};

EditBox& createEditBox(const EditBoxParams& params);

/// Puts the nodes side by side, each followed by a gap, and centres that row on an x.
void adjustCenterX(const std::vector<Node*>& nodes, double centerX = 480, double gap = 10);

} // namespace qm::ui
