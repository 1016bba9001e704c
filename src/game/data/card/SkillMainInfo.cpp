#include "game/data/card/SkillMainInfo.h"

#include "platform/core/Value.h"

namespace qm {

SkillMachine SkillMachine::read(const Value& data) {
    SkillMachine machine{.count = data["count"].toInt()};
    for (int reel = 1; reel <= machine.skillIds.size(); ++reel)
        machine.skillIds[reel] = data["skill" + std::to_string(reel) + "Ids"].toString();
    return machine;
}

} // namespace qm
