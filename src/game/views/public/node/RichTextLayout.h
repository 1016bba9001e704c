#pragma once

#include "platform/core/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The markup of `RichText` and its arrangement in rows, apart from any node.
namespace qm::richtext {

enum class Kind { Text = 1, Picture = 2 };
enum class Align { Top = 0, Middle = 1, Bottom = 2 };

/// One piece in braces, or one plain run between pieces.
struct Item {
    Kind type = Kind::Text;
    /// The text, or the picture's path.
    std::string content;
    /// 0 for the default size.
    double size = 0;
    double scale = 1;
    Align align = Align::Middle;
    std::optional<Color> color;
    std::string font;
};

/// A picture, or as much of a text item as stands on one row.
struct Chunk : Item {
    double width = 0;
    double height = 0;
    /// A line break ends this chunk.
    bool newLine = false;
    double x = 0;
    /// The row, from 1.
    int line = 1;
};

/// How wide things are; given by whoever draws them.
struct Measure {
    /// A Latin character, or an emoji of one or more characters.
    std::function<Size(std::string_view character, double size, const std::string& font)> character;
    std::function<Size(const std::string& path)> picture;
};

std::vector<Item> parseText(std::string_view markup);

/// Cuts the items into chunks no wider than `width`, filling in the default `size` and `color`.
std::vector<Chunk> splitText(std::vector<Item> items, double width, double size, Color color, const Measure& measure);

/// Gives each chunk its row and its place in it, and returns the heights of the rows.
std::vector<double> adjustText(std::vector<Chunk>& chunks, double width, double rowInterval);

} // namespace qm::richtext
