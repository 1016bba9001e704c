/*
 * Reads the skill slot machine from a reply, with or without its count.
 */
#include "game/data/card/SkillMainInfo.h"

#include "platform/core/Value.h"

namespace qm {

SkillMachine SkillMachine::read(const Value& data) {
    SkillMachine machine = readReels(data);
    machine.count = data.require<int>("count");
    return machine;
}

SkillMachine SkillMachine::readReels(const Value& data) {
    SkillMachine machine;
    // Reels count from 1, so the names run from `skill1Ids` to `skill5Ids`; each must be there.
    for (int reel = 1; reel <= machine.skillIds.size(); ++reel)
        machine.skillIds[reel] = data.require<std::string>("skill" + std::to_string(reel) + "Ids");
    return machine;
}

} // namespace qm
