#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace qm {

/// Writes JSON lists of numbers and texts straight into text, for a large text that is made often, such as a fight's
/// log: far cheaper than values that are then dumped. What it holds is well formed by its making: a sequence of
/// items, which another writer's list takes in (`items`) and a value carries as it stands (`Value::verbatim`).
///
///     static const JsonWriter::Text move("MoveAction");
///     JsonWriter row;
///     row.open()(2)(5)(move).open()(4)(-4)(8).close().close();   // [2,5,"MoveAction",[4,-4,8]]
///     JsonWriter rows;
///     rows.open().items(row).close();                             // [[2,5,"MoveAction",[4,-4,8]]]
class JsonWriter {
public:
    /// A text, made JSON once, for one that is written again and again, such as a name of a fixed list.
    class Text {
    public:
        /// Bytes that are not UTF-8 are replaced, as a value writes them.
        explicit Text(std::string_view text);

    private:
        friend class JsonWriter;
        std::string json_;
    };

    /// Opens a list as the next item.
    JsonWriter& open() {
        beginItem();
        buffer_[buffered_++] = '[';
        ++depth_;
        needsComma_ = false;
        return *this;
    }

    /// Closes the innermost list. Throws std::logic_error when none is open.
    JsonWriter& close() {
        if (depth_ == 0)
            throw std::logic_error("a JSON writer closed a list that it never opened");
        room(1);
        buffer_[buffered_++] = ']';
        needsComma_ = true;
        endItem(--depth_);
        return *this;
    }

    JsonWriter& operator()(std::int64_t number) {
        beginItem();
        char* end = std::to_chars(&buffer_[buffered_], buffer_.data() + buffer_.size(), number).ptr;
        buffered_ = static_cast<std::size_t>(end - buffer_.data());
        endItem(depth_);
        return *this;
    }

    JsonWriter& operator()(const Text& text);
    /// Every item of the other writer's, as the next items.
    JsonWriter& items(const JsonWriter& other);

    /// The items, separated by commas. Throws std::logic_error while a list is open.
    const std::string& written() const;
    /// The same, taken out: the writer is left empty.
    std::string take();
    /// The number of items outside every list.
    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear();

private:
    /// Enough for the longest number, with its comma and all the brackets that can close behind it.
    static constexpr std::size_t kElementRoom = 32;

    void requireClosed() const;

    void beginItem() {
        room(kElementRoom);
        if (std::exchange(needsComma_, true))
            buffer_[buffered_++] = ',';
        count_ += depth_ == 0;
    }

    /// An item that ends outside every list goes to the text, where `written` finds it.
    void endItem(int depth) {
        if (depth == 0)
            flush();
    }

    void room(std::size_t bytes) {
        if (buffer_.size() - buffered_ < bytes)
            flush();
    }

    void flush() {
        text_.append(buffer_.data(), buffered_);
        buffered_ = 0;
    }

    std::string text_;
    /// Gathers what is written next, since a text checks its room at every character.
    std::array<char, 4 * kElementRoom> buffer_{};
    std::size_t buffered_ = 0;
    int depth_ = 0;
    int count_ = 0;
    bool needsComma_ = false;
};

} // namespace qm
