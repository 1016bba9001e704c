#include "game/nethandle/LotteryNetHandle.h"

#include "frame/managers/NewerManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/data/battle/Reward.h"
#include "game/data/lottery/TigerMainInfo.h"
#include "rules/SpinRules.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kHeroPrize = 5;

struct OfferReply {
    std::vector<int> soulList;
    FreeSpins free;

    static OfferReply read(const Value& data) {
        return {data.require<std::vector<int>>("soulList"),
                {data.maybe<int>("goldFree"), data.maybe<int>("goldFreeTime"), data.maybe<int>("moneyFreeTime")}};
    }
};

struct SpinReply {
    Reward reward;
    std::vector<Prize> prizes;

    static SpinReply read(const Value& data) {
        SpinReply spin{Reward::read(data), {}};
        for (const Value& row : data.requireList("randomList").items())
            spin.prizes.push_back(Prize::read(row));
        return spin;
    }
};

void storeOffer(OfferReply offer) {
    if (tutorial().indexId == TutorialStep::FreeSpins)
        offer.free.goldFree = kFreeGoldSpins;
    tigerMainInfo().initSoulList(offer.soulList);
    tigerMainInfo().initFree(offer.free);
}

/// A single spin that cost nothing was the machine's free one.
void countFreeSpin(Machine machine, const Reward& reward) {
    TigerMainInfo& machines = tigerMainInfo();
    if (machine == Machine::Gold && reward.gold == 0)
        machines.initFree({std::max(machines.GoldTigerInfo.freeNum.value_or(0) - 1, 0), kGoldFreeInterval});
    else if (machine == Machine::Money && reward.money == 0)
        machines.initFree({.moneyFreeTime = kMoneyFreeInterval});
}

void storeSpin(Machine machine, NetReply action, Reply& reply) {
    const auto& [reward, prizes] = reply.as<SpinReply>();
    if (reply.request()["type"].get<SpinType>() == SpinType::One)
        countFreeSpin(machine, reward);
    if (machine != Machine::Gold)
        VemoraAnalyse::fun_Instance().purchase(action.name, reward.money);
    tigerMainInfo().of(machine).init(prizes);
    parseTaskResult(reward);
}

} // namespace

std::optional<Reply> LotteryNetHandle::fun_RequestFilter(NetAction action, const Value&) {
    if (action != NetModule::lottery::gold || tutorial().indexId != TutorialStep::ScriptedSpin)
        return std::nullopt;
    // The hero came with the role, so there is nothing to book.
    tigerMainInfo().GoldTigerInfo.init({Prize::read(Value::row(kHeroPrize, tutorialHeroes().recruited, 1))});
    tigerMainInfo().initFree({kFreeGoldSpins - 1, kGoldFreeInterval});
    return Reply{};
}

void LotteryNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::lottery;
    if (action == main_back)
        storeOffer(reply.as<OfferReply>());
    else if (action == gold_back)
        storeSpin(Machine::Gold, action, reply);
    else if (action == money_back)
        storeSpin(Machine::Money, action, reply);
    else if (action == soul_back)
        storeSpin(Machine::Soul, action, reply);
}

} // namespace qm
