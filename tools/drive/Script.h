#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::drive {

/// One line of a journey, read word by word. A reader throws `std::invalid_argument` when the word is not there.
class Line {
public:
    /// Words are parted by blanks, unless in double quotes. A "#" that stands alone, or leads the line, begins a
    /// comment.
    Line(std::string place, std::string text);

    /// "file:line"
    const std::string& place() const { return place_; }
    const std::string& text() const { return text_; }

    bool atEnd() const { return words_.empty(); }
    /// Empty at the end.
    std::string_view peek() const { return atEnd() ? std::string_view() : words_.front().value; }
    /// Takes the next word if it is this one.
    bool take(std::string_view word);
    std::string word();
    double number();
    /// All that is left, as it was written.
    std::string rest();

private:
    struct Word {
        std::string value;
        std::size_t from;
        std::size_t to;
    };

    std::string place_;
    std::string text_;
    std::deque<Word> words_;
};

/// The steps of a journey's file, with those of the files that it includes. Throws when one can't be read.
std::vector<Line> readScript(const std::filesystem::path& file);

} // namespace qm::drive
