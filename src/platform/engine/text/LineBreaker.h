#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

/// The characters [begin, end) of a text that make one line, without the line feed or the blanks it was wrapped at.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
};

/// Breaks a text at its line feeds and, when `maxWidth` is above 0, wherever a line would grow wider than that.
/// Chinese wraps between any two characters, but never before closing or after opening punctuation; Latin words and
/// numbers stay whole unless they are wider than a line, and a cluster (see `clusterEnd`), such as an emoji of several
/// characters, always does. `advances` holds the width of each character.
/// There is always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const double> advances, double maxWidth);

} // namespace qm
