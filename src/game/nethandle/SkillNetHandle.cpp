/*
 * Keeps the skill slot machine, its two extra slots and the money in step with the server. The
 * main reply sets machine and slots, a spin replaces the machine, and a touch changes one reel of
 * it. Saving or composing starts over with a fresh machine. The filter answers from the same
 * record.
 */
#include "game/nethandle/SkillNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qm {

namespace NetModule::skill {

struct TigerReply {
    Amount money = 0;
    SkillMachine machine;

    static TigerReply read(const Value& data) { return {data.require<Amount>("money"), SkillMachine::readReels(data)}; }
};

struct TouchReply {
    Amount money = 0;
    int count = 0;
    std::string skillIds;

    static TouchReply read(const Value& data) {
        return {data.require<Amount>("money"), data.require<int>("count"), data.require<std::string>("skillIds")};
    }
};

SkillMainReply SkillMainReply::read(const Value& data) {
    // Index 0 of the order holds skillOrder1 and index 1 holds skillOrder2.
    return {SkillMachine::read(data), {data.require<int>("skillOrder1"), data.require<int>("skillOrder2")}};
}

SkillListReply SkillListReply::read(const Value& data) {
    SkillListReply list;
    // An absent list reads as an empty one, not as an error.
    if (!data.has("playerSkillList"))
        return list;
    for (const Value& entry : data.requireList("playerSkillList").items())
        list.playerSkillList.emplace_back().init(entry);
    return list;
}

} // namespace NetModule::skill

std::optional<Reply> SkillNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    using namespace NetModule::skill;
    const SkillMainInfo& skills = *player().SkillMainInfo;
    if (action == main && skills.skilllist)
        return Reply::of(main, SkillMainReply{*skills.skilllist, skills.ext_skill});
    // An empty list counts as not known, so it is asked for again.
    if (action == list && !skills.skillInfos.empty())
        return Reply::of(list, SkillListReply{skills.skillInfos});
    return std::nullopt;
}

void SkillNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::skill;
    SkillMainInfo& skills = *player().SkillMainInfo;
    if (auto* main = reply.as(main_back)) {
        const auto& [machine, order] = *main;
        skills.skilllist = machine;
        skills.ext_skill = order;
    } else if (auto* tiger = reply.as(tiger_back)) {
        const auto& [money, machine] = *tiger;
        userInfo().money = money;
        // The whole machine is replaced, but ext_skill stays, because a spin's reply does not
        // carry the extra slots.
        skills.skilllist = machine;
    } else if (const auto* touched = reply.as(touch_back)) {
        userInfo().money = touched->money;
        // A touch can arrive with no machine held; an empty one is then created to take the count
        // and the reel.
        SkillMachine& machine = skills.skilllist ? *skills.skilllist : skills.skilllist.emplace();
        auto& reels = machine.skillIds;
        machine.count = touched->count;
        // The touched reel is overwritten if the machine has it. Otherwise the text goes to index
        // size(): with three reels and a touchedReel of 5, that is index 3.
        reels[reels.has(skills.touchedReel) ? skills.touchedReel : reels.size()] = touched->skillIds;
    } else if (action == save_back || action == compose_back) {
        // emplace() discards the held machine and its count before the new one's reels are set to
        // "0,0,0".
        std::ranges::fill(skills.skilllist.emplace().skillIds, "0,0,0");
    }
}

} // namespace qm
