/*
 * Turns the nested arrays of a fight log into typed records. Each row's tag selects an empty
 * record of the variant, whose own `fields` list then drives the reader through the data columns;
 * records that name a skill or buff finally get their static rows. A malformed row costs only
 * itself, while a group without a tick throws to the caller.
 */
#include "rules/combat/CombatBaseActionEntity.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Value.h"
#include "rules/tables/StaticData.h"

namespace qm {
namespace {

/// Reads the data of a row field by field. Throws `ValueError` at the first that it lacks.
class FieldReader {
public:
    explicit FieldReader(const Value& data) : data_(data) {}

    // Columns count from 1, hence the increment before the read.
    template <class T>
    FieldReader& operator()(T& field) {
        field = data_.require<T>(++position_);
        return *this;
    }

    // Still uses up a column, so fields after an optional one would keep their places.
    void optional(bool& flag) { data_.column(++position_).readInto(flag); }

    // Takes one id from each unread column, so it has to come last in a `fields` list. Data of
    // three columns with nothing read before gives three ids.
    void rest(std::vector<FighterId>& ids) {
        while (position_ < data_.size())
            (*this)(ids.emplace_back());
    }

private:
    const Value& data_;
    int position_ = 0;
};

/// An empty record of the kind that a tag names.
template <class... Records>
CombatAction recordOf(const Value& tag, std::type_identity<std::variant<Records...>>) {
    // A tag that reads as a number is compared by number alone; the name counts only when there is
    // none.
    const std::optional<int> number = tag.get<int>();
    const std::string name = tag.toString();
    const auto names = [&](ActionEnum kind) {
        return number ? *number == static_cast<int>(kind) : name == actionName(kind);
    };
    // The variant starts as its first alternative, `CombatUnknownAction`. A tag that matches no
    // record, such as 99, leaves it so, and the row then reads no data.
    CombatAction record;
    ((names(Records::tag) ? void(record = Records{}) : void()), ...);
    return record;
}

void initSkill(CombatSkillAttackAction& action, const StaticData& db) {
    action.skillData = db.SkillData.find(action.skillId);
    if (action.skillData) {
        action.effectData = db.EffectData.find(action.skillData->effect);
        action.hitEffectData = db.EffectData.find(action.skillData->hitEffect);
    }
}

void initBuff(auto& action, const StaticData& db) {
    action.buffData = db.BuffData.find(action.buffId);
    if (action.buffData)
        action.buffEffectData = db.EffectData.find(action.buffData->buff);
}

CombatAction readData(const Value& tag, const Value& data, const StaticData& db) {
    CombatAction action = recordOf(tag, std::type_identity<CombatAction>{});
    std::visit(
        [&]<class Record>(Record& record) {
            FieldReader reader(data);
            Record::fields(record, reader);
            // The choice goes by member name: a new record with a `skillId` or `buffId` is looked
            // up here and needs the matching pointer members too.
            if constexpr (requires { record.skillId; })
                initSkill(record, db);
            else if constexpr (requires { record.buffId; })
                initBuff(record, db);
        },
        action);
    return action;
}

} // namespace

std::optional<CombatBaseActionEntity> CombatBaseActionEntity::initAction(const Value& row, const StaticData& db) {
    try {
        // Checked up front because a record without fields would never touch the list and so never
        // notice that it is missing.
        if (!row.column(4).isArray())
            throw ValueError("no list of data");
        return CombatBaseActionEntity{row.require<int>(1), row.require<FighterId>(2),
                                      readData(row.column(3), row.column(4), db)};
    } catch (const ValueError& error) {
        logLine("fight log: skipped the row " + row.dump() + ": " + error.what());
        return std::nullopt;
    }
}

ActionEnum CombatBaseActionEntity::tag() const {
    return std::visit([](const auto& record) { return record.tag; }, data);
}

int CombatBaseActionEntity::prevActionId() const {
    // Records without the member, such as a move or an attack, start at their tick.
    return std::visit(
        [](const auto& record) {
            if constexpr (requires { record.prevActionId; })
                return record.prevActionId;
            else
                return 0;
        },
        data);
}

CombatTickGroup CombatTickGroup::read(const Value& group, const StaticData& db) {
    // Read outside any `try`, so a missing tick reaches the caller, unlike a bad row below.
    CombatTickGroup result{group.require<int>(1)};
    for (const Value& row : group.column(2).items()) {
        if (auto action = CombatBaseActionEntity::initAction(row, db))
            result.rows.push_back(std::move(*action));
    }
    return result;
}

} // namespace qm
