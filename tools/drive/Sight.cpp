/*
 * Finds out what the player can see by walking the scene's tree. `walk` carries the clip down from
 * parent to child, `everything` keeps the nodes of which something is left, and the searches and
 * listings pick from that, so they share one drawing order in which later means further in front.
 * Places are world coordinates inside; the listings shift them to the design area before handing
 * them out.
 */
#include "tools/drive/Sight.h"

#include "platform/engine/Engine.h"
#include "platform/zq/LanguageProperties.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace qm::drive {
namespace {

/// Things whose middles are this close in height stand in one row.
constexpr double kRowTolerance = 12;

struct Seen {
    const Node* node;
    Vec2 middle;
    /// Of its visible part.
    Size size;
};

// `clip` is passed by value, so that what one child narrows does not reach its siblings. A
// transparent node that does not pass its opacity on is still visited, for its children may show;
// visitors therefore have to look at the opacity themselves.
void walk(const Node& node, Rect clip, const ShownVisitor& visit) {
    if (!node.isVisible() || (node.opacity() == 0 && node.cascadesOpacity()))
        return;
    if (node.isClipping())
        clip = clip.intersection(node.worldBounds());
    const std::vector<Node*> children = node.children();
    // Children below zero are drawn behind their parent and the others in front of it. The split
    // relies on `children()` giving the negative ones first.
    const auto front = std::ranges::find_if(children, [](const Node* child) { return child->zOrder() >= 0; });

    std::for_each(children.begin(), front, [&](const Node* child) { walk(*child, clip, visit); });
    visit(node, clip);
    std::for_each(front, children.end(), [&](const Node* child) { walk(*child, clip, visit); });
}

/// In drawing order.
std::vector<Seen> everything() {
    std::vector<Seen> seen;
    forEachShown([&](const Node& node, const Rect& clip) {
        const Rect bounds = node.worldBounds();
        // A node without text, picture or extent still counts, with its origin as the middle and a
        // size of zero, as long as the origin lies within the clip.
        const bool drawsNothing = node.shownText().empty() && node.shownPicture().empty();
        if (const Rect part = bounds.intersection(clip); !part.empty() && node.opacity() > 0)
            seen.push_back({&node, part.center(), part.size()});
        else if (drawsNothing && bounds.empty() && !clip.empty() && clip.contains(bounds.origin()))
            seen.push_back({&node, bounds.origin(), {}});
    });
    return seen;
}

std::string classOf(const Node& node) {
    // `__cxa_demangle` returns memory from `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(typeid(node).name(), {}, {}, {}), std::free);
    const std::string name = full ? full.get() : "";
    // Drops the namespaces. Without a colon `rfind` gives `npos`, and adding 1 wraps it to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

bool matches(const Node& node, const Target& target, bool exactly) {
    switch (target.kind) {
    case Target::Kind::Text:
        return exactly ? node.shownText() == target.name : node.shownText().find(target.name) != std::string::npos;
    case Target::Kind::Picture:
        // The slash on both sides makes the match begin at a path part: `close.png` finds
        // `ui/close.png`, but not `ui/disclose.png`.
        return ('/' + std::string(node.shownPicture())).ends_with('/' + target.name);
    default:
        return node.name() == target.name || classOf(node) == target.name;
    }
}

std::vector<Vec2> placesOf(const Target& target) {
    const std::vector<Seen> seen = everything();
    std::vector<Vec2> places;
    // Texts that merely contain the name are tried only if none equals it. For the other kinds
    // `exactly` changes nothing, so one pass is enough.
    for (const bool exactly : {true, false}) {
        for (const auto& [node, middle, size] : seen) {
            // A text's shadow, or a button's second picture, is no further thing.
            if (matches(*node, target, exactly)) {
                // The later node replaces the earlier one at the same spot, which keeps the one
                // drawn last at the end of the list, where `locate` takes it from.
                std::erase_if(places, [middle](Vec2 place) { return (place - middle).length() < 4; });
                places.push_back(middle);
            }
        }
        if (!places.empty() || target.kind != Target::Kind::Text)
            break;
    }
    return places;
}

bool isKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

// World heights grow upwards, so the greatest `y` is read first. The tolerance is applied after
// the sort, since a comparison with a tolerance built in would not be a consistent order.
void sortForReading(std::vector<Vec2>& places) {
    std::ranges::stable_sort(places, std::greater(), &Vec2::y);
    for (auto row = places.begin(); row != places.end();) {
        // A row is measured from its topmost place and not from neighbour to neighbour: of the
        // heights 100, 92 and 85 the last begins a new row, as it is 15 below the top.
        const auto next =
            std::find_if(row, places.end(), [top = row->y](Vec2 at) { return top - at.y > kRowTolerance; });
        std::ranges::stable_sort(row, next, {}, &Vec2::x);
        row = next;
    }
}

} // namespace

void forEachShown(const ShownVisitor& visit) {
    walk(Engine::fun_Instance().root(), {{}, windowSize()}, visit);
}

std::optional<Vec2> locate(const Target& target) {
    std::vector<Vec2> places = placesOf(target);
    // Also returns when there are no places, so that `back()` and `min` below have something to
    // choose from. A number wins over `near`.
    if (std::ssize(places) < target.number.value_or(1))
        return std::nullopt;
    if (target.number) {
        sortForReading(places);
        return places.at(*target.number - 1);
    }
    if (!target.near)
        return places.back();
    // Goes only one level deep, since a target made by `Target::text` has no landmark of its own.
    // Weighed as below, a place 100 to the side (100) beats one 40 lower (120).
    const auto landmark = locate(Target::text(*target.near));
    if (!landmark)
        return std::nullopt;
    // Rows are wide and low, so a step up or down counts for more than one sideways.
    return std::ranges::min(places, {},
                            [&](Vec2 at) { return std::hypot(at.x - landmark->x, 3 * (at.y - landmark->y)); });
}

std::vector<std::string> describeSight() {
    std::vector<std::string> lines;
    for (const auto& [node, middle, size] : everything()) {
        // `designToWorld` only shifts, so taking away the image of the origin undoes it.
        const Vec2 place = middle - designToWorld({});
        const auto add = [&](std::string_view kind, std::string_view name) {
            lines.push_back(fmt::format("{:4.0f} {:4.0f}  {} {}", place.x, place.y, kind, name));
        };
        if (!node->shownText().empty())
            add("text", node->shownText());
        else if (!node->shownPicture().empty())
            add("picture", node->shownPicture());
        if (node->listensToTouches() || !node->name().empty() || dynamic_cast<const Scene*>(node))
            add("widget", node->name().empty() ? classOf(*node) : node->name());
    }
    return lines;
}

// The results are views into `text` and are valid only as long as it is. In `Buy shop.title now`
// only `shop.title` is looked up, while a text that is just `Buy` is looked up whole.
std::vector<std::string_view> keysIn(std::string_view text) {
    std::vector<std::string_view> keys;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::find_if_not(text.begin() + start, text.end(), isKeyCharacter) - text.begin();
        const std::string_view word = text.substr(start, end - start);
        const bool keyShaped = word.size() == text.size() || word.find_first_of("._") != std::string_view::npos;
        if (keyShaped && !word.empty() && zq::LanguageProperties::holds(word))
            keys.push_back(word);
        // At a character that no key contains, `end` equals `start`; the step of one keeps the
        // loop moving.
        start = std::max<std::size_t>(end, start + 1);
    }
    return keys;
}

std::vector<std::string> keysInSight() {
    std::vector<std::string> keys;
    forEachShown([&](const Node& node, const Rect&) {
        if (node.opacity() == 0)
            return;
        for (const std::string_view key : keysIn(node.shownText())) {
            // Keeps the order in which the keys were first met, and stores copies, as the views do
            // not own their characters.
            if (std::ranges::find(keys, key) == keys.end())
                keys.emplace_back(key);
        }
    });
    return keys;
}

std::vector<Spot> spotsInSight() {
    std::vector<Spot> spots;
    for (const auto& [node, middle, size] : everything()) {
        const std::string_view picture = node->shownPicture();
        if (node->listensToTouches() || !picture.empty() || !node->shownText().empty())
            spots.push_back({picture.empty() ? classOf(*node) : std::string(picture), middle - designToWorld({}), size,
                             node->listensToTouches()});
    }
    return spots;
}

// Lays the middle of the design area on the middle of the window. With a design 800 wide in a
// window 1000 wide, `x` grows by 100.
Vec2 designToWorld(Vec2 point) {
    return point + windowSize().center() - kDesignSize.center();
}

} // namespace qm::drive
