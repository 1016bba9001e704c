#include "game/nethandle/SkillNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"

#include <algorithm>

namespace qm {

SkillListReply SkillListReply::read(const Value& data) {
    SkillListReply list;
    for (const Value& entry : data["playerSkillList"].items())
        list.playerSkillList.emplace_back().init(entry);
    return list;
}

std::optional<Reply> SkillNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    const SkillMainInfo& skills = *player().SkillMainInfo;
    if (action == NetModule::skill::main && skills.skilllist)
        return Reply::of(*skills.skilllist);
    if (action == NetModule::skill::list && !skills.skillInfos.empty())
        return Reply::of(SkillListReply{skills.skillInfos});
    return std::nullopt;
}

void SkillNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::skill;
    SkillMainInfo& skills = *player().SkillMainInfo;
    const Value& data = reply.data();
    if (action == main_back) {
        skills.skilllist = reply.as<SkillMachine>();
        skills.ext_skill = {data["skillOrder1"].toInt(), data["skillOrder2"].toInt()};
    } else if (action == tiger_back) {
        userInfo().money = data.require<Amount>("money");
        skills.skilllist = reply.as<SkillMachine>();
        skills.skilllist->count = 0;
    } else if (action == touch_back) {
        userInfo().money = data.require<Amount>("money");
        SkillMachine& machine = skills.skilllist ? *skills.skilllist : skills.skilllist.emplace();
        auto& reels = machine.skillIds;
        machine.count = data["count"].toInt();
        reels[reels.has(skills.touchedReel) ? skills.touchedReel : reels.size()] = data["skillIds"].toString();
    } else if (action == save_back || action == compose_back) {
        std::ranges::fill(skills.skilllist.emplace().skillIds, "0,0,0");
    }
}

} // namespace qm
