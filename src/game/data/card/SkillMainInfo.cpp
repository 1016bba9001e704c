#include "game/data/card/SkillMainInfo.h"

#include "platform/core/Value.h"

namespace qm {

SkillMachine SkillMachine::read(const Value& data) {
    SkillMachine machine{.count = data.require<int>("count")};
    for (int reel = 1; reel <= machine.skillIds.size(); ++reel)
        machine.skillIds[reel] = data.require<std::string>("skill" + std::to_string(reel) + "Ids");
    return machine;
}

} // namespace qm
