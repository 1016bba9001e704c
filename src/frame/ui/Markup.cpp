/*
 * Cuts a text at each "{" and the first "}" after it: "a{b}c" gives plain "a", piece "b" and plain
 * "c".
 */
#include "frame/ui/Markup.h"

namespace qm {

std::vector<MarkupRun> splitMarkup(std::string_view text) {
    std::vector<MarkupRun> runs;
    while (true) {
        const auto open = text.find('{');
        // Without a "{" the search starts at npos and fails too, so one test ends the loop in both
        // cases.
        const auto close = text.find('}', open);
        if (close == text.npos)
            break;
        if (open > 0)
            runs.push_back({text.substr(0, open)});
        runs.push_back({text.substr(open + 1, close - open - 1), true});
        text.remove_prefix(close + 1);
    }
    if (!text.empty())
        runs.push_back({text});
    return runs;
}

} // namespace qm
