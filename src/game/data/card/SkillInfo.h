#pragma once

#include "rules/tables/CombatRows.h"

#include <string>

namespace qm {

class Value;

/// An entry of the player's skill list.
struct SkillInfo {
    int id = 0;
    int skillId = 0;
    int status = 0;

    bool hasData = false;
    int image = 0;
    int skillType = 0;
    std::string name;
    std::string describe;

    /// Reads a record with these names, or the row [id, skillId, status].
    void init(const Value& source);
    /// Copies what is shown of the skill, the first time only.
    void prase(const SkillRow& row);

    void fields(auto& field) { field("id", id)("skillId", skillId)("status", status); }
};

} // namespace qm
