#pragma once

#include "game/data/card/SkillInfo.h"
#include "util/Numbered.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

class Value;

/// The state of the skill slot machine.
struct SkillMachine {
    int count = 0;
    /// The skills on each reel, as a comma list.
    Numbered<std::string, 5> skillIds;

    /// Reads `count` and `skill1Ids` to `skill5Ids`.
    static SkillMachine read(const Value& data);
    /// The five reels alone, with the count at 0.
    static SkillMachine readReels(const Value& data);

    void fields(auto& field) { field("count", count)("skillIds", skillIds); }
};

/// What the skill module has sent. The player-data root owns it.
struct SkillMainInfo {
    std::optional<SkillMachine> skilllist;
    /// The two extra skill slots.
    std::vector<int> ext_skill;
    std::vector<SkillInfo> skillInfos;
    /// The reel that a `touch` reply belongs to; any number but 1 to 4 stands for the last.
    int touchedReel = 0;

    void fields(auto& field) {
        field("skilllist", skilllist)("ext_skill", ext_skill)("skillInfos", skillInfos)("touchedReel", touchedReel);
    }
};

} // namespace qm
