#pragma once

#include "platform/core/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
class Node;
} // namespace qm

namespace qm::drive {

/// Something on the screen, as a journey names it.
struct Target {
    enum class Kind {
        /// A text that is exactly this, or else one that contains it.
        Text,
        /// A picture whose path ends like this.
        Picture,
        /// A node of this class, or with this name.
        Widget,
    };

    Kind kind{};
    std::string name;
    /// Which of several, from 1 in reading order. Otherwise it is the one drawn last.
    std::optional<int> number;
    /// Or the one that is nearest to this text.
    std::optional<std::string> near;

    static Target text(std::string text) { return {Kind::Text, std::move(text)}; }
    static Target picture(std::string path) { return {Kind::Picture, std::move(path)}; }
    static Target widget(std::string name) { return {Kind::Widget, std::move(name)}; }
};

/// Is given a node and the part of the window that its clipping parents leave open.
using ShownVisitor = std::function<void(const Node& node, const Rect& clip)>;

/// Visits each node that is neither hidden nor transparent together with what it holds, in drawing order.
void forEachShown(const ShownVisitor& visit);

/// The middle of the target's visible part, in world coordinates. Nothing while it is hidden, transparent, clipped away
/// or outside the window; that something else covers it is not noticed.
std::optional<Vec2> locate(const Target& target);

/// One line for each text, picture and screen in sight, with its place on the design area.
std::vector<std::string> describeSight();

/// The keys of the text table that a text shows as they are, instead of their texts: the whole text, or a word of it
/// (letters, digits, dots and underscores) with a dot or an underscore, which every key but a few has.
std::vector<std::string_view> keysIn(std::string_view text);

/// Each key of the text table that a text in sight shows as it is, once.
std::vector<std::string> keysInSight();

/// A picture, a text or a node that listens to touches.
struct Spot {
    /// The picture's path, or else the node's class.
    std::string name;
    /// On the design area.
    Vec2 place;
    /// Of its visible part.
    Size size;
    bool listens = false;
};

std::vector<Spot> spotsInSight();

/// From the design area's coordinates to the world's.
Vec2 designToWorld(Vec2 point);

} // namespace qm::drive
