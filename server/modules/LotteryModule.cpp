/*
 * Serves three prize machines, for gold, money and souls, with single spins that are free from
 * time to time and spins of nine. The handlers choose the machine, the number of prizes and the
 * price; `spin` charges, lets `win` collect each drawn prize into one reward, and grants it. The
 * `Lottery` state decides whether a single spin is free, and `offer` reports it to the client.
 */
#include "rules/NetModule.h"
#include "rules/SpinRules.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Request.h"
#include "server/ledger/Player.h"

#include <algorithm>

namespace qm::server {
namespace {

constexpr int kManyPrizes = 9;
/// The days from the Monday before 1970 to its first day.
constexpr int kDaysSinceMonday = 3;

struct Lottery {
    int freeGoldSpinsUsed = 0;
    /// The seconds at which the next single spins are free.
    std::int64_t goldDue = 0;
    std::int64_t moneyDue = 0;

    static constexpr auto kind = "lottery";
    void fields(auto& field) {
        field("freeGoldSpinsUsed", freeGoldSpinsUsed)("goldDue", goldDue)("moneyDue", moneyDue);
    }
    // Only the count starts again with the day. The due times stay, so a wait runs on across
    // midnight.
    void newDay() { freeGoldSpinsUsed = 0; }
};

/// The hero of the week, and then those of the day.
std::vector<int> soulList(const Request& request) {
    // Entries count from 1 and the turn wraps round: in a list of 5, turn 7 gives entry 3.
    const auto inTurn = [&](std::string_view list, int turn) {
        const Value& heroes = request.settings("lottery")[list];
        return heroes.require<int>(turn % heroes.size() + 1);
    };
    // Day 0, a Thursday, gives 3 / 7 = 0, and day 4, the first Monday, gives 7 / 7 = 1, so the
    // hero changes on Mondays.
    std::vector<int> heroes{inTurn("weeklyHeroes", (request.today + kDaysSinceMonday) / 7)};
    // Each day goes on in the list where the day before stopped.
    for (int place = 0; place < kDailySoulHeroes; ++place)
        heroes.push_back(inTurn("dailyHeroes", request.today * kDailySoulHeroes + place));
    return heroes;
}

/// Adds a row of the content's `prizes` to the reward, and gives its row for the reply.
Value win(Request& request, const Value& prize, Reward& reward) {
    const auto kind = static_cast<PrizeKind>(prize.require<int>("kind"));
    // `soulPlace` counts from 1, so place 1 is the hero of the week.
    const int id = prize.has("soulPlace") ? soulList(request).at(prize.require<std::size_t>("soulPlace") - 1)
                                          : prize.require<int>("id");
    int count = prize.require<int>("count");
    if (kind == PrizeKind::Hero) {
        const CardRow& form = request.data.CardData.at(id);
        // The card is counted before the ownership test, so the second copy within one spin is
        // noticed as well as a hero already owned. For such a duplicate the reply shows the star's
        // `starSplitNum` instead of the prize's count.
        if (reward.cards[id]++ > 0 || request.player().cards().ofHero(form))
            count = request.data.CardTypeData.at(form.star).starSplitNum;
    } else if (kind == PrizeKind::HeroFragments) {
        reward.fragments[id] += count;
    } else if (kind == PrizeKind::EquipFragments) {
        reward.equipFragments[id] += count;
    } else {
        (kind == PrizeKind::HighEquipment || kind == PrizeKind::LowEquipment ? reward.equips : reward.props)[id] +=
            count;
    }
    return Value::row(static_cast<int>(kind), id, count);
}

/// Charges a price and draws by the weights in a machine's column. With `surelyAHero`, one of the prizes is a hero.
Value spin(Request& request, std::string_view machine, int prizeCount, const Reward& price, bool surelyAHero = false) {
    const Player player = request.player();
    player.payGold(price.gold);
    player.payMoney(price.money);

    Reward reward;
    Value randomList = Value::array();
    // Places start at 1, so 0 matches none of them and means that no hero is promised.
    const int heroPlace = surelyAHero ? request.dice.between(1, prizeCount) : 0;
    for (int place = 1; place <= prizeCount; ++place) {
        const auto weight = [&](const Value& prize) {
            // At the promised place everything but heroes weighs 0; heroes keep their usual
            // weights among themselves.
            return place != heroPlace || prize["kind"].toInt() == static_cast<int>(PrizeKind::Hero)
                       ? prize[machine].toDouble()
                       : 0;
        };
        randomList.push(win(request, request.dice.pick(request.settings("prizes").items(), weight), reward));
    }
    player.did(Deed::Kind::Recruit, prizeCount);

    Receipt receipt = player.grant(reward);
    // `win` never adds gold or money to the reward, so these two fields are free to show the price
    // as a loss.
    receipt.gold = -price.gold;
    receipt.money = -price.money;
    return Value(receipt).set("randomList", std::move(randomList));
}

Reward priceOf(const Request& request, TigerPrice row) {
    const TigerParamRow& price = request.data.TigerParamData.at(static_cast<int>(row));
    return {.gold = price.gold, .money = price.money};
}

bool wantsNine(const Request& request) {
    return request.number("type", 1, 2) == 2;
}

Value offer(Request& request) {
    const Lottery& lottery = request.player().state<Lottery>();
    // A due time that has passed gives 0, not a negative wait.
    const auto secondsUntil = [&](std::int64_t due) { return std::max<std::int64_t>(due - request.now, 0); };
    return {{"soulList", soulList(request)},
            {"goldFree", kFreeGoldSpins - lottery.freeGoldSpinsUsed},
            {"goldFreeTime", secondsUntil(lottery.goldDue)},
            {"moneyFreeTime", secondsUntil(lottery.moneyDue)}};
}

Value spinForGold(Request& request) {
    if (wantsNine(request))
        return spin(request, "gold", kManyPrizes, priceOf(request, TigerPrice::GoldNine));
    Lottery& lottery = request.player().state<Lottery>();
    // Either reason is enough to charge: the day's free spins are used up, or the wait isn't over.
    // A paid spin leaves both as they are.
    if (lottery.freeGoldSpinsUsed >= kFreeGoldSpins || lottery.goldDue > request.now)
        return spin(request, "gold", 1, priceOf(request, TigerPrice::GoldOne));
    ++lottery.freeGoldSpinsUsed;
    // Counted from now and not from the old due time, so free spins don't pile up while the player
    // is away.
    lottery.goldDue = request.now + kGoldFreeInterval;
    return spin(request, "gold", 1, {});
}

Value spinForMoney(Request& request) {
    if (wantsNine(request))
        return spin(request, "money", kManyPrizes, priceOf(request, TigerPrice::MoneyNine), true);
    Lottery& lottery = request.player().state<Lottery>();
    // Unlike gold, money has no daily count: the wait alone decides.
    if (lottery.moneyDue > request.now)
        return spin(request, "money", 1, priceOf(request, TigerPrice::MoneyOne));
    lottery.moneyDue = request.now + kMoneyFreeInterval;
    return spin(request, "money", 1, {});
}

Value spinForSouls(Request& request) {
    return spin(request, "soul", kManyPrizes, priceOf(request, TigerPrice::Soul));
}

} // namespace

void addLotteryModule(Modules& modules) {
    modules.on(NetModule::lottery::main, offer);
    modules.on(NetModule::lottery::gold, spinForGold);
    modules.on(NetModule::lottery::money, spinForMoney);
    modules.on(NetModule::lottery::soul, spinForSouls);
}

} // namespace qm::server
