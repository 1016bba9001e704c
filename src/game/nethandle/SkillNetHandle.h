#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/card/SkillMainInfo.h"

#include <vector>

namespace qm {

namespace NetModule::skill {

/// The slot machine and the two extra skill slots.
struct SkillMainReply {
    SkillMachine machine;
    std::vector<int> order;

    static SkillMainReply read(const Value& data);
};

struct SkillListReply {
    std::vector<SkillInfo> playerSkillList;

    static SkillListReply read(const Value& data);
};

} // namespace NetModule::skill

/// Keeps the state of the skill slot machine, and answers from it once it is known.
class SkillNetHandle : public BaseNetHandle {
public:
    SkillNetHandle() : BaseNetHandle(NetModule::skill::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
