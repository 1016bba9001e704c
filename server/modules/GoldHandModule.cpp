/*
 * Trades money for gold a limited number of times a day. A request for one use or for a run of
 * them is checked against the uses left; each use then raises the day's counter, whose new value
 * sets the price and the yield. The login reply is extended with the uses left.
 */
#include "rules/GoldHandRules.h"
#include "server/core/Modules.h"

#include <algorithm>

namespace qm::server {
namespace {

struct GoldHand {
    int usesToday = 0;

    static constexpr auto kind = "goldHand";
    void fields(auto& field) { field("usesToday", usesToday); }
    void newDay() { usesToday = 0; }
};

// Clamped at zero, so a VIP row that allows fewer uses than were already made today gives 0
// instead of a negative count.
int usesLeft(Player player) {
    return std::max(0, player.vipRow().goldHand - player.state<GoldHand>().usesToday);
}

GoldHandResult use(Request& request, Player player) {
    // The counter rises first, so the day's first use is position 1. The drawn crit multiplies the
    // gold alone, never the price.
    const int position = ++player.state<GoldHand>().usesToday;
    const auto weightOf = [](const Value& crit) { return crit["weight"].toDouble(); };
    const int crit = request.dice.pick(request.settings("goldHandCrits").items(), weightOf)["factor"].toInt();
    const GoldHandResult result{goldHandPrice(request.data, position),
                                goldHandCoins(player.account().level, position) * crit, crit};
    player.payMoney(result.money);
    player.grant({.gold = result.gold});
    return result;
}

Value getGold(Request& request) {
    const Player player = request.player();
    const auto tag = static_cast<GoldHandUse>(request.number("tag", 1, 2));
    // Past this check at least one use is left, which is what the single use below relies on.
    require(usesLeft(player) > 0, "今天的点金手次数用完了");
    const GoldHandRun run =
        goldHandRun(request.data, player.account().level, player.state<GoldHand>().usesToday, usesLeft(player));
    const int uses = tag == GoldHandUse::Once ? 1 : run.uses;

    Value results = Value::array();
    for (int made = 0; made < uses; ++made)
        results.push(use(request, player).toRow());
    player.did(Deed::Kind::UseGoldHand, uses);
    const Account& account = player.account();
    return {{"canUseNum", usesLeft(player)}, {"money", account.money}, {"gold", account.gold}, {"resultData", results}};
}

void addUsesLeft(Request& request, Value& reply) {
    Value account = reply["account"];
    account.set("goldHandCanUseNum", usesLeft(request.player()));
    reply.set("account", account);
}

} // namespace

void addGoldHandModule(Modules& modules) {
    modules.on(NetModule::goldHand::getGold, getGold);
    modules.extend(NetModule::login::login, addUsesLeft);
}

} // namespace qm::server
