/*
 * Turns a script file into one flat list of lines that can be read word by word. `readScript`
 * hands an empty list to `append`, which makes a `Line` of each row and calls itself for an
 * include, so the included lines land where the include stood. A `Line` cuts up its text once, in
 * the constructor, and its readers then use up the words from the front.
 */
#include "tools/drive/Script.h"

#include "platform/core/Files.h"
#include "platform/core/Value.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qm::drive {
namespace {

constexpr int kDeepestInclude = 8;

void append(const std::filesystem::path& file, int depth, std::vector<Line>& lines) {
    const auto text = readFile(file);
    // `depth` is 0 for the first file, so eight nested includes pass and a ninth throws. This is
    // what ends a circle of includes.
    if (!text || depth > kDeepestInclude)
        throw std::invalid_argument(fmt::format("{} {}", file.string(), text ? "includes itself" : "cannot be read"));
    int number = 0;
    for (const std::string& written : split(*text, "\n")) {
        Line line(fmt::format("{}:{}", file.string(), ++number), trim(written));
        if (line.take("include"))
            append(file.parent_path() / line.word(), depth + 1, lines);
        else if (!line.atEnd())
            lines.push_back(std::move(line));
    }
}

} // namespace

Line::Line(std::string place, std::string text) : place_(std::move(place)), text_(std::move(text)) {
    for (std::size_t at = 0; (at = text_.find_first_not_of(' ', at)) != text_.npos;) {
        Word word{.from = at};
        for (bool quoted = false; at < text_.size() && (quoted || text_[at] != ' '); ++at) {
            if (text_[at] == '"')
                quoted = !quoted;
            else
                word.value += text_[at];
        }
        word.to = at;
        // A leading `#2` ends the line, while one further on stays a word, because a target may
        // carry its number that way.
        if (text_[word.from] == '#' && (word.from == 0 || word.value == "#"))
            break;
        words_.push_back(std::move(word));
    }
}

bool Line::take(std::string_view word) {
    const bool found = !atEnd() && peek() == word;
    if (found)
        words_.pop_front();
    return found;
}

std::string Line::word() {
    if (atEnd())
        throw std::invalid_argument("the line ends too early");
    std::string value = std::move(words_.front().value);
    words_.pop_front();
    return value;
}

double Line::number() {
    const std::string written = word();
    const auto value = Value(written).get<double>();
    return value ? *value : throw std::invalid_argument(fmt::format("\"{}\" is not a number", written));
}

// Cuts from the text and not from the words, so that quotes survive: `{"a": 1} # note` gives
// `{"a": 1}`.
std::string Line::rest() {
    const auto words = std::exchange(words_, {});
    return words.empty() ? "" : text_.substr(words.front().from, words.back().to - words.front().from);
}

std::vector<Line> readScript(const std::filesystem::path& file) {
    std::vector<Line> lines;
    append(file, 0, lines);
    return lines;
}

} // namespace qm::drive
