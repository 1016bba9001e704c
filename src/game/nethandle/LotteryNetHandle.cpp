/*
 * Books slot machine spins and the free spins that go with them. An offer reply sets the soul list
 * and the free counts; a spin reply passes its prizes to the machine that was spun and books the
 * reward. During the tutorial's scripted spin the filter makes up the prize itself and answers
 * from the record.
 */
#include "game/nethandle/LotteryNetHandle.h"

#include "frame/managers/NewerManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/data/battle/Reward.h"
#include "game/data/lottery/TigerMainInfo.h"
#include "rules/SpinRules.h"

#include <algorithm>

namespace qm {

namespace NetModule::lottery {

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

} // namespace NetModule::lottery

namespace {

constexpr int kHeroPrize = 5;

void storeOffer(NetModule::lottery::OfferReply offer) {
    // At this tutorial step the server's count of free gold spins gives way to kFreeGoldSpins,
    // while the times stay as sent. The offer is taken by value, so only a copy changes.
    if (tutorial().indexId == TutorialStep::FreeSpins)
        offer.free.goldFree = kFreeGoldSpins;
    tigerMainInfo().initSoulList(offer.soulList);
    tigerMainInfo().initFree(offer.free);
}

/// A single spin that cost nothing was the machine's free one.
void countFreeSpin(Machine machine, const Reward& reward) {
    // With 3 free gold spins held, a free one leaves 2 and sets the gold time to
    // kGoldFreeInterval. A count that is unset or 0 stays at 0 through max. The premium machine
    // sets only its time, and a soul spin matches neither branch.
    TigerMainInfo& machines = tigerMainInfo();
    if (machine == Machine::Gold && reward.gold == 0)
        machines.initFree({std::max(machines.GoldTigerInfo.freeNum.value_or(0) - 1, 0), kGoldFreeInterval});
    else if (machine == Machine::Money && reward.money == 0)
        machines.initFree({.moneyFreeTime = kMoneyFreeInterval});
}

void storeSpin(Machine machine, NetReply action, const NetModule::lottery::SpinReply& spin, const Value& asked) {
    const auto& [reward, prizes] = spin;
    // The kind of spin is told by the request, not the reply. A spin of nine leaves the free
    // counts alone, even if it cost nothing.
    if (asked["type"].get<SpinType>() == SpinType::One)
        countFreeSpin(machine, reward);
    // Gold spins are not reported as purchases; the other two machines report reward.money under
    // the reply's name.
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
    // The scripted spin uses up the first free one, so one fewer than kFreeGoldSpins remains.
    tigerMainInfo().initFree({kFreeGoldSpins - 1, kGoldFreeInterval});
    return Reply::held(action);
}

void LotteryNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::lottery;
    if (const auto* offer = reply.as(main_back)) {
        storeOffer(*offer);
    } else if (const auto* spin = reply.as(gold_back, money_back, soul_back)) {
        // The three spins share one reply type, so the action has to pick the machine. Soul is the
        // fallback: a further action added to the as call above would be taken for a soul spin
        // unless it gets its own case here.
        const Machine machine = action == gold_back    ? Machine::Gold
                                : action == money_back ? Machine::Money
                                                       : Machine::Soul;
        storeSpin(machine, action, *spin, reply.request());
    }
}

} // namespace qm
