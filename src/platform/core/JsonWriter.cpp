/*
 * Appends ready-made JSON to the writer's buffer and text, and hands the text out. An item that
 * ends at depth 0 is flushed, so the text is complete whenever no list is open, which is why
 * reading demands that.
 */
#include "platform/core/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace qm {

JsonWriter::Text::Text(std::string_view text)
    : json_(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {}

JsonWriter& JsonWriter::operator()(const Text& text) {
    beginItem();
    if (text.json_.size() <= buffer_.size() - buffered_) {
        buffered_ = static_cast<std::size_t>(text.json_.copy(&buffer_[buffered_], text.json_.size()) + buffered_);
    } else {
        // What is buffered, with this item's comma, must reach the text before the item does.
        flush();
        text_ += text.json_;
    }
    endItem(depth_);
    return *this;
}

JsonWriter& JsonWriter::items(const JsonWriter& other) {
    if (other.count_ == 0)
        return *this;
    const std::string& written = other.written();
    beginItem();
    flush();
    text_ += written;
    // `beginItem` has counted one item already: taking in 3 adds 1 there and 2 here.
    count_ += depth_ == 0 ? other.count_ - 1 : 0;
    needsComma_ = true;
    return *this;
}

const std::string& JsonWriter::written() const {
    requireClosed();
    return text_;
}

std::string JsonWriter::take() {
    requireClosed();
    std::string taken = std::move(text_);
    clear();
    return taken;
}

void JsonWriter::requireClosed() const {
    if (depth_ != 0)
        throw std::logic_error("a JSON writer's text was read while a list was open");
}

void JsonWriter::clear() {
    text_.clear();
    buffered_ = 0;
    depth_ = 0;
    count_ = 0;
    needsComma_ = false;
}

} // namespace qm
