/*
 * Reads rewards from replies and adds them to the player's data. `parseTaskResult` is the one
 * place here that spreads a reward over the user record, the bag, the futures and the cards. A
 * sweep is folded into a single reward and goes through it too, after which the balances from its
 * reply replace the computed ones.
 */
#include "game/data/battle/Reward.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "platform/core/Value.h"

namespace qm {
namespace {

template <class Row>
void append(std::vector<Row>& rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

} // namespace

// The amounts here are gains to be added, unlike the energy and money of a `SweepResult`, which
// are balances.
Reward Reward::read(const Value& reply) {
    Reward reward;
    static_cast<BagRows&>(reward) = BagRows::read(reply);
    reward.exp = reply["exp"].toInt64();
    reward.gold = reply["gold"].toInt64();
    reward.money = reply["money"].toInt64();
    for (const Value& row : reply["futures"].items())
        reward.futures.push_back(FuturesRow::read(row));
    reward.cards = CardRecord::fromRows(reply["cards"]);
    return reward;
}

SweepResult SweepResult::read(const Value& reply) {
    SweepResult sweep;
    sweep.energy = reply.require<int>("energy");
    sweep.energyTime = reply.require<int>("energyTime");
    sweep.money = reply.require<Amount>("money");
    for (const Value& run : reply["rewards"].items())
        sweep.rewards.push_back(Reward::read(run));
    sweep.extraProps = PropStack::fromRows(reply["extraProps"]);
    return sweep;
}

void parseTaskResult(const Reward& reward) {
    UserInfo& user = userInfo();
    user.exp += reward.exp;
    user.gold += reward.gold;
    user.money += reward.money;
    // Has to follow the exp, from which the level data is brought up to date.
    user.refreshLevelData();
    bagMainInfo().cacheFragments(reward.fragments, true);
    bagMainInfo().cacheEquips(reward.equips, true);
    bagMainInfo().cachePropos(reward.props, true);
    player().ExchangeMainInfo->cacheFugures(reward.futures, true);
    cardMainInfo().initNewCards(reward.cards);
}

// Summing first means that the levels are refreshed once, for the whole sweep: three runs of 10
// exp are added as 30.
void parseSweepResult(const SweepResult& sweep) {
    Reward sum;
    for (const Reward& run : sweep.rewards) {
        // The money of the runs is left out of the sum, because the balance stored at the end
        // covers it.
        sum.exp += run.exp;
        sum.gold += run.gold;
        append(sum.fragments, run.fragments);
        append(sum.equips, run.equips);
        append(sum.props, run.props);
        append(sum.futures, run.futures);
    }
    // The extra props belong to no single run, so they join the sum after the loop.
    append(sum.props, sweep.extraProps);
    parseTaskResult(sum);

    // After the level-ups, whose energy the server has already counted in.
    UserInfo& user = userInfo();
    // These are assigned and not added; setting them before `parseTaskResult` would let its level
    // refresh change them again.
    user.energy = sweep.energy;
    user.energyTime = sweep.energyTime;
    user.money = sweep.money;
}

} // namespace qm
