#include "tools/drive/Layout.h"

#include "platform/engine/Engine.h"
#include "platform/engine/text/BitmapLabel.h"
#include "platform/engine/text/Label.h"
#include "tools/drive/Sight.h"

#include <fmt/format.h>

#include <iterator>
#include <optional>
#include <string_view>

namespace qm::drive {
namespace {

/// How far a text may reach past an edge, or into another text, in points: the outline and the rounding of glyphs.
constexpr double kSlack = 2;
/// Two copies of one text this close are its shadow.
constexpr double kShadowDistance = 4;

struct Text {
    const Node* node;
    std::string_view text;
    Rect area;
    /// The clipping list's area, if it stands in one.
    std::optional<Rect> clip;
    /// The picture that it stands on: the nearest one among its parents whose area holds its middle.
    std::optional<Rect> frame;
};

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() <= outer.top() + kSlack;
}

std::string place(const Rect& area) {
    const Vec2 at = area.center() - designToWorld({});
    return fmt::format("({:.0f}, {:.0f})", at.x, at.y);
}

std::optional<Rect> frameOf(const Node& node, Vec2 middle) {
    for (const Node* parent = node.parent(); parent; parent = parent->parent()) {
        if (parent->shownPicture().empty())
            continue;
        const Rect area = parent->worldBounds();
        // A full-window backdrop is no frame, and a picture beside the text is not the one it stands on.
        if (area.contains(middle) && !within({{}, windowSize()}, area))
            return area;
    }
    return std::nullopt;
}

std::vector<Text> textsInSight() {
    std::vector<Text> texts;
    const Rect window{{}, windowSize()};
    forEachShown([&](const Node& node, const Rect& clip) {
        // A rich text is made of labels, and is judged by them.
        const auto* label = dynamic_cast<const Label*>(&node);
        const std::string_view text = node.shownText();
        if ((!label && !dynamic_cast<const BitmapLabel*>(&node)) || node.opacity() == 0 ||
            text.find_first_not_of(" \n") == std::string_view::npos)
            return;
        const Rect area = label ? node.worldTransform().apply(label->textBounds()) : node.worldBounds();
        const std::optional<Rect> list = clip == window ? std::nullopt : std::optional(clip);
        if (clip.intersects(area))
            texts.push_back({&node, text, area, list, frameOf(node, area.center())});
    });
    return texts;
}

void judgeAlone(const Text& text, std::vector<std::string>& faults) {
    const auto fault = [&](std::string_view what) {
        faults.push_back(fmt::format("\"{}\" at {} {}", text.text, place(text.area), what));
    };
    if (!within(text.area, text.node->worldBounds()))
        fault("does not fit its box");
    if (text.clip)
        return;
    if (!within(text.area, {{}, windowSize()}))
        fault("leaves the window");
    else if (text.frame && !within(text.area, *text.frame))
        fault(fmt::format("leaves the picture at {} that it stands on", place(*text.frame)));
}

bool overlap(const Text& one, const Text& other) {
    const auto seen = [](const Text& text) { return text.clip ? text.area.intersection(*text.clip) : text.area; };
    const Rect common = seen(one).intersection(seen(other));
    if (common.width <= kSlack || common.height <= kSlack)
        return false;
    return one.text != other.text || (one.area.center() - other.area.center()).length() >= kShadowDistance;
}

} // namespace

std::vector<std::string> layoutFaults() {
    const std::vector<Text> texts = textsInSight();
    std::vector<std::string> faults;
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        judgeAlone(*one, faults);
        for (auto other = std::next(one); other != texts.end(); ++other) {
            if (overlap(*one, *other))
                faults.push_back(fmt::format("\"{}\" at {} overlaps \"{}\" at {}", one->text, place(one->area),
                                             other->text, place(other->area)));
        }
    }
    return faults;
}

} // namespace qm::drive
