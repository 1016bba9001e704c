/*
 * Writes combat actions as JSON rows and groups them by tick. `write` takes the next id and has
 * `toTemp` append one row to `temp_`; `tempToJson` then wraps the gathered rows in a group, leaves
 * it in `tempJson_` and empties `temp_` for the next tick. With `keepsAllGroups` set, the groups
 * also pile up in `json_`, separated by commas but without an enclosing bracket.
 */
#include "game/data/combat/CombatIdGenerator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace qm {
namespace {

/// Appends JSON lists of whole numbers to a text. It gathers them in a buffer of its own, since a text checks its room
/// at every character.
class ListWriter {
public:
    explicit ListWriter(std::string& text) : text_(text) {}

    ListWriter& open() {
        beginElement();
        *end_++ = '[';
        needsComma_ = false;
        return *this;
    }

    // Makes no room check: the closing brackets use the room that the last `beginElement`
    // reserved.
    ListWriter& close() {
        *end_++ = ']';
        needsComma_ = true;
        return *this;
    }

    ListWriter& operator()(std::int64_t number) {
        beginElement();
        end_ = std::to_chars(end_, buffer_.end(), number).ptr;
        return *this;
    }

    ListWriter& operator()(const std::vector<FighterId>& ids) { return open().rest(ids).close(); }
    void optional(bool flag) { (*this)(flag); }

    ListWriter& rest(const std::vector<FighterId>& ids) {
        for (FighterId id : ids)
            (*this)(id);
        return *this;
    }

    void name(ActionEnum kind) {
        beginElement();
        *end_++ = '"';
        end_ = std::ranges::copy(actionName(kind), end_).out;
        *end_++ = '"';
    }

    // Nothing flushes on destruction, so a writer must be flushed at its end or its last
    // characters are lost.
    void flush() {
        text_.append(buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data()));
        end_ = buffer_.data();
    }

private:
    /// Enough for the longest number or name, with its comma and all the brackets that can close behind it.
    static constexpr std::ptrdiff_t kElementRoom = 32;

    void beginElement() {
        if (buffer_.end() - end_ < kElementRoom)
            flush();
        if (std::exchange(needsComma_, true))
            *end_++ = ',';
    }

    std::string& text_;
    std::array<char, 4 * kElementRoom> buffer_;
    char* end_ = buffer_.data();
    // A text that already holds rows gets a comma before the next one, which lets each row have a
    // writer of its own.
    bool needsComma_ = !text_.empty();
};

} // namespace

// A row reads [actionId, card, tag, [fields]], the tag being a name or a number by `actionTag_`.
void CombatIdGenerator::toTemp(int actionId, FighterId card, const CombatAction& action) {
    ListWriter row(temp_);
    row.open()(actionId)(card);
    std::visit(
        [&]<class Record>(const Record& record) {
            if (actionTag_ == ActionTag::Name)
                row.name(Record::tag);
            else
                row(static_cast<int>(Record::tag));
            Record::fields(record, row.open());
        },
        action);
    row.close().close().flush();
}

int CombatIdGenerator::write(FighterId card, const CombatAction& action) {
    const int actionId = getNext();
    toTemp(actionId, card, action);
    return actionId;
}

void CombatIdGenerator::tempToJson(int tick) {
    if (temp_.empty())
        return;
    tempJson_.clear();
    // Two lists stay open here and "]]" closes them: tick 5 gives "[5,[", then the rows, then
    // "]]".
    ListWriter(tempJson_).open()(tick).open().flush();
    tempJson_.append(temp_).append("]]");
    temp_.clear();
    if (!keepsAllGroups)
        return;
    if (!json_.empty())
        json_ += ',';
    json_ += tempJson_;
}

} // namespace qm
