/*
 * Builds the fight log as JSON text in stages: rows gather in `temp_`, `tempToJson` wraps them
 * with their tick as a group in `tempJson_`, and `json_` strings the kept groups together. A row
 * holds the action id, the card, the tag and a nested list that `RowWriter` fills with the
 * action's own fields.
 */
#include "rules/combat/CombatIdGenerator.h"

#include <vector>

namespace qm {
namespace {

/// The fields of a row, as `CombatActions.h` lists them, written as they come.
class RowWriter {
public:
    explicit RowWriter(JsonWriter& json) : json_(json) {}

    RowWriter& operator()(std::int64_t number) {
        json_(number);
        return *this;
    }
    RowWriter& operator()(const std::vector<FighterId>& ids) {
        json_.open();
        rest(ids);
        json_.close();
        return *this;
    }
    void optional(bool flag) { json_(flag); }
    // Adds the ids to the list that is already open, while the call operator gives them a list of
    // their own: ids 3 and 5 come out as 3,5 here and as [3,5] there.
    RowWriter& rest(const std::vector<FighterId>& ids) {
        for (FighterId id : ids)
            json_(id);
        return *this;
    }

private:
    JsonWriter& json_;
};

} // namespace

void CombatIdGenerator::toTemp(int actionId, FighterId card, const CombatAction& action) {
    temp_.open()(actionId)(card);
    std::visit(
        [&]<class Record>(const Record& record) {
            static const JsonWriter::Text name(actionName(Record::tag));
            if (actionTag_ == ActionTag::Name)
                temp_(name);
            else
                temp_(static_cast<int>(Record::tag));
            temp_.open();
            RowWriter fields(temp_);
            Record::fields(record, fields);
            temp_.close();
        },
        action);
    temp_.close();
}

int CombatIdGenerator::write(FighterId card, const CombatAction& action) {
    const int actionId = getNext();
    toTemp(actionId, card, action);
    return actionId;
}

void CombatIdGenerator::tempToJson(int tick) {
    if (temp_.empty())
        return;
    // Cleared after the empty check, so a tick without rows leaves the previous group readable
    // through `getTempJson`.
    tempJson_.clear();
    tempJson_.open()(tick).open().items(temp_).close().close();
    temp_.clear();
    if (keepsAllGroups)
        json_.items(tempJson_);
}

JsonWriter CombatIdGenerator::getJson() const {
    JsonWriter all;
    all.open().items(json_).close();
    return all;
}

} // namespace qm
