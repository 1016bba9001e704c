#include "game/data/combat/CombatIdGenerator.h"

#include <array>
#include <charconv>

namespace qm {
namespace {

/// Appends one JSON list to a text; the list is closed when the writer goes.
class ListWriter {
public:
    explicit ListWriter(std::string& text) : text_(text) { text_ += '['; }
    ListWriter(const ListWriter&) = delete;
    ListWriter& operator=(const ListWriter&) = delete;
    ~ListWriter() { text_ += ']'; }

    ListWriter& operator()(std::int64_t number) {
        std::array<char, 20> digits;
        const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
        next().append(digits.data(), static_cast<std::size_t>(end - digits.data()));
        return *this;
    }

    ListWriter& operator()(const std::vector<FighterId>& ids) {
        ListWriter(next()).rest(ids);
        return *this;
    }

    void optional(bool flag) { (*this)(flag); }

    void rest(const std::vector<FighterId>& ids) {
        for (FighterId id : ids)
            (*this)(id);
    }

    /// The text, ready to take the next element.
    std::string& next() {
        if (!empty_)
            text_ += ',';
        empty_ = false;
        return text_;
    }

private:
    std::string& text_;
    bool empty_ = true;
};

} // namespace

void CombatIdGenerator::toTemp(int actionId, FighterId card, const CombatAction& action) {
    if (!temp_.empty())
        temp_ += ',';
    ListWriter row(temp_);
    row(actionId)(card);
    std::visit(
        [&]<class Record>(const Record& record) {
            if (actionTag_ == ActionTag::Name)
                row.next().append(1, '"').append(actionName(Record::tag)).append(1, '"');
            else
                row(static_cast<int>(Record::tag));
            ListWriter data(row.next());
            Record::fields(record, data);
        },
        action);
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
    {
        ListWriter group(tempJson_);
        group(tick).next().append(1, '[').append(temp_).append(1, ']');
    }
    temp_.clear();
    if (!json_.empty())
        json_ += ',';
    json_ += tempJson_;
}

} // namespace qm
