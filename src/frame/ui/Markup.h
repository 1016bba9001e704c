#pragma once

#include <string_view>
#include <vector>

namespace qm {

/// A stretch of a text with markup: what stands between a pair of braces, or the plain text between such pieces.
struct MarkupRun {
    std::string_view text;
    bool isPiece = false;
};

/// The runs in order, as views into the text, without the empty plain ones. A "{" that is never closed is plain.
std::vector<MarkupRun> splitMarkup(std::string_view text);

} // namespace qm
