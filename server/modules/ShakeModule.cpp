/*
 * Runs battles between a player's encounter team and a rival from the same zone. `find` does
 * everything in one request: it checks the request, picks the rival, fights, books counters and
 * pay, and queues the result as a delayed push. It also leaves an unsettled record, which `main`
 * reports once unless `settle` has cleared it first. The handlers share the player's `Encounters`
 * state, and battles are spent only once a rival has been found.
 */
#include "rules/LineupRules.h"
#include "server/core/Modules.h"
#include "server/ledger/Duel.h"
#include "server/ledger/Encounters.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Roster.h"
#include "util/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

namespace qm::server {
namespace {

/// What `find` answers; the result follows as a push.
enum class SearchStatus { Searching = 0, Cooling = 1 };
// The numbers go to the client and, for `Lost` and `Won`, into the unsettled record. `main` takes
// a number of 0 or more there as a result to report, so the stored values must not be negative.
// `NoRival` is only pushed.
enum class FightResult { Lost = 0, Won = 1, NoRival = 2 };
/// Which rows of the fight log are the player's.
enum class Side { Self = 0, Rival = 1 };

const Value& rules(const World& world) {
    return world.settings("encounter");
}

// Adds the allowance of the level row to that of the VIP row, so it can change between two
// purchases when either row does.
int purchaseAllowance(Player player) {
    return player.levelRow().shakeChallengeBuyNum + player.vipRow().shakeChallengeBuyNum;
}

/// The day's own battles left, and then those that props gave.
int battlesLeft(Player player) {
    const Encounters& encounters = player.state<Encounters>();
    // The clamp covers only the day's own battles: with 3 a day, 5 used and 2 from props, the
    // answer is 0 + 2, not -2 + 2.
    return std::max(0, rules(player.world())["dailyBattles"].toInt() - encounters.battlesUsed) + encounters.shakeTime;
}

// Uses up the day's own battles before those from props. It does not check that one is left, so
// the caller must have seen `battlesLeft` above 0, or `shakeTime` would drop below zero.
void spendBattle(Player player) {
    Encounters& encounters = player.state<Encounters>();
    if (encounters.battlesUsed < rules(player.world())["dailyBattles"].toInt())
        ++encounters.battlesUsed;
    else
        --encounters.shakeTime;
}

// `settle` does without this check; the other handlers begin with it, before they touch any state.
Player encounterPlayer(Request& request) {
    const Player player = request.player();
    player.requireOpen(GameSystem::Encounter);
    return player;
}

std::vector<int> idsOf(const std::vector<const OwnedCard*>& cards) {
    std::vector<int> ids;
    for (const OwnedCard* card : cards)
        ids.push_back(card->id);
    return ids;
}

Value main(Request& request) {
    const Player player = encounterPlayer(request);
    Encounters& encounters = player.state<Encounters>();
    UnsettledEncounter& unsettled = encounters.unsettled;
    // `find` stores a result with `reported` false, and `settle` puts the record back to its
    // default.
    const bool report = unsettled.fightResult >= 0 && !unsettled.reported;
    Value reply{{"winTime", encounters.wins},
                {"sumTime", encounters.fought},
                {"shakeTime", encounters.shakeTime},
                {"maxShakeTime", battlesLeft(player)},
                {"shakeStateTime", encounters.streak},
                {"recoverTime", std::max(0, purchaseAllowance(player) - encounters.bought)},
                {"shakeLineup", join(idsOf(encounterTeamOf(player)))},
                {"shakeBuyNum", encounters.bought},
                {"hasResult", report ? 1 : 0}};
    if (report) {
        reply.set("fightResult", unsettled.fightResult);
        reply.set("rivalNickname", unsettled.rivalNickname);
        // The record is held by reference, so this mark stays, and the next call answers
        // `hasResult` 0 even if the client never settles.
        unsettled.reported = true;
    }
    return reply;
}

/// One of the zone's players whose team is about as strong as the player's; the nearest when nobody is close enough.
std::optional<Player> matchRival(Player player, int strength) {
    World& world = player.world();
    // A share of the player's own strength, not an absolute gap: 0.2 at strength 1000 admits
    // rivals from 800 to 1200.
    const double range = rules(world)["strengthRange"].toDouble();
    std::vector<std::pair<Player, int>> candidates;
    for (const Player other : playersOf(world, player.account().zone)) {
        if (other.id() == player.id())
            continue;
        // A rival whose answering team has no strength is left out, even as the nearest one.
        const int power = combatOf(world.data, answeringTeam(other));
        if (power > 0)
            candidates.emplace_back(other, std::abs(power - strength));
    }
    if (candidates.empty())
        return std::nullopt;
    std::vector<Player> close;
    for (const auto& [candidate, gap] : candidates) {
        if (gap <= strength * range)
            close.push_back(candidate);
    }
    if (!close.empty())
        return world.dice.pick(close);
    // Only the gap is compared; among equal gaps the first candidate wins.
    return std::ranges::min(candidates, {}, &std::pair<Player, int>::second).first;
}

// A battle as the requesting player sees it, whichever team was passed first to the duel.
struct Fought {
    FightResult result;
    Side side;
    std::string data;
};

Fought fight(Request& request, const std::vector<const OwnedCard*>& team, Player rival) {
    const CombatLineup own = fightersOf(request.data, team);
    const CombatLineup their = fightersOf(request.data, answeringTeam(rival));
    const std::uint64_t seed = request.dice.between(0, INT_MAX);
    // The lineup passed first is the one that `ret` speaks for: 1 means that it won. With the
    // rival first, 1 is therefore the player's loss, and `side` tells the client that the log's
    // rows are the other way round.
    if (request.dice.chance(rules(request)["rivalFirstChance"].toDouble())) {
        const Duel duel = fightDuel(request.data, their, own, seed);
        return {duel.ret == 1 ? FightResult::Lost : FightResult::Won, Side::Rival, duel.data};
    }
    const Duel duel = fightDuel(request.data, own, their, seed);
    return {duel.ret == 1 ? FightResult::Won : FightResult::Lost, Side::Self, duel.data};
}

/// Books what a win pays, and gives the push's fields for it. A loss pays nothing, and the cards stay as they were.
Value payOut(Player player, const std::vector<const OwnedCard*>& team, int cardId, bool won) {
    // Card id 0 stands for a battle for experience; any other id names the hero whose fragments
    // are at stake.
    const Value& pay = rules(player.world())[cardId == 0 ? "expBattle" : "fragmentBattle"];
    Reward reward;
    if (won) {
        reward.exp = pay["exp"].toInt64();
        reward.gold = pay["gold"].toInt64();
        if (cardId != 0)
            reward.fragments[cardId] = pay["fragments"].toInt();
    }
    // Granted after a loss as well, with an empty reward, so that the push has the same fields
    // either way.
    const Receipt receipt = player.grant(reward);
    Value combatCards = Value::array();
    for (const OwnedCard* fought : team) {
        // The team's pointers are const, so the card is looked up again to be changed. Its row is
        // taken after the experience is added and shows the new state.
        OwnedCard& card = player.cards().byId(fought->id);
        if (won)
            player.addCardExp(card, pay["cardExp"].toInt64());
        combatCards.push(card.expRow(player.world().data));
    }
    return {{"exp", receipt.exp},
            {"gold", receipt.gold},
            {"retFragments", receipt.fragments},
            {"combatCards", combatCards}};
}

Value find(Request& request) {
    const Player player = encounterPlayer(request);
    Encounters& encounters = player.state<Encounters>();
    const int cardId = request.number("cardId");
    if (cardId != 0) {
        const CardRow* card = request.data.CardData.find(cardId);
        require(card && card->piece > 0, "这位英雄没有碎片可以争夺");
    }
    const std::vector<const OwnedCard*> team = encounterTeamOf(player);
    require(!team.empty(), "请先设置遭遇战阵容");
    require(battlesLeft(player) > 0, "今天的遭遇战次数已经用完了");
    // Cooling is an answer, not a refusal, and costs nothing. With a search at 1000 and a cooldown
    // of 5, second 1004 is still cooling and 1005 may search.
    if (request.now < encounters.searchedAt + rules(request)["cooldownSeconds"].toInt())
        return {{"status", SearchStatus::Cooling}};
    // Set before the rival is looked for, so a search that finds nobody starts the cooldown too,
    // though it spends no battle.
    encounters.searchedAt = request.now;

    const std::optional<Player> rival = matchRival(player, combatOf(request.data, team));
    // The result comes a moment after the reply, as if the search took that long.
    const int searchSeconds = rules(request)["searchSeconds"].toInt();
    if (!rival) {
        player.pushLater(searchSeconds, NetModule::shake::result_to_client, {{"fightResult", FightResult::NoRival}});
        return {{"status", SearchStatus::Searching}};
    }
    const Fought fought = fight(request, team, *rival);
    const bool won = fought.result == FightResult::Won;
    // From here on the battle is booked at once; the delay below holds back only the news of it.
    spendBattle(player);
    ++encounters.fought;
    encounters.wins += won ? 1 : 0;
    encounters.streak = won ? encounters.streak + 1 : 0;
    const Account& rivalAccount = rival->account();
    encounters.unsettled = {static_cast<int>(fought.result), rivalAccount.nickname, false};
    player.did(Deed::Kind::Encounter);

    Value push = payOut(player, team, cardId, won);
    push.set("fightResult", fought.result);
    push.set("side", fought.side);
    push.set("rivalPic", rivalAccount.picTag);
    push.set("rivalNickname", rivalAccount.nickname);
    push.set("data", fought.data);
    player.pushLater(searchSeconds, NetModule::shake::result_to_client, std::move(push));
    return {{"status", SearchStatus::Searching}};
}

Value recover(Request& request) {
    const Player player = encounterPlayer(request);
    Encounters& encounters = player.state<Encounters>();
    require(encounters.bought < purchaseAllowance(player), "今天购买遭遇战的次数已经用完了");
    // The price is looked up by the purchases made before this one, so the first is priced at 0
    // and the second at 1.
    player.payMoney(request.listedPrice("encounterBuy", encounters.bought++));
    // Refills the day's own battles and leaves those from props alone. Unused ones are not added
    // on top: with 5 a day and 2 used, the 3 left become 5, not 8.
    encounters.battlesUsed = 0;
    return {{"money", player.account().money},
            {"recoverTime", purchaseAllowance(player) - encounters.bought},
            {"maxShakeTime", battlesLeft(player)},
            {"shakeBuyNum", encounters.bought}};
}

Value saveTeam(Request& request) {
    const Player player = encounterPlayer(request);
    const std::vector<int> ids = request.numberList("lineup", 1);
    require(!ids.empty(), "请至少选择一位英雄上阵");
    // The set drops duplicates, so 3, 7, 3 shrinks to two ids against three and is refused.
    require(std::ssize(ids) <= kTeamPositions && std::set(ids.begin(), ids.end()).size() == ids.size(),
            "请选择一到五位英雄上阵");
    // The cards found are not used. The lookup comes before the team is stored, so an id that it
    // refuses never gets into the lineup.
    for (int id : ids)
        player.cards().byId(id);
    player.state<Encounters>().team = ids;
    return {};
}

/// The player has seen the result: nothing more to tell, and nothing to pay, since the push booked it all.
Value settle(Request& request) {
    request.player().state<Encounters>().unsettled = {};
    return {};
}

/// A seed's `encounterWins` are battles won, which stand on the encounter's board.
void seedEncounters(Player player, const Value& seed) {
    if (!seed.has("encounterWins"))
        return;
    Encounters& encounters = player.state<Encounters>();
    // Wins and battles fought get the same number, so a seeded player has no losses; the streak is
    // left as it was.
    encounters.wins = encounters.fought = seed["encounterWins"].toInt();
}

} // namespace

void addShakeModule(Modules& modules) {
    modules.on(NetModule::shake::main, main);
    modules.on(NetModule::shake::find, find);
    modules.on(NetModule::shake::recover, recover);
    modules.on(NetModule::shake::save_team, saveTeam);
    modules.on(NetModule::shake::result_settle, settle);
    modules.onSeed(seedEncounters);
}

} // namespace qm::server
