/*
 * Runs one ranked board per zone, on which a player challenges rivals from a list offered to him
 * and takes the place of a higher one he beats. `offerRivals` stores each rival with the rank he
 * held, and `fight` goes on only while those ranks still stand. A fight is then recorded with the
 * defender, and a new list is drawn. Apart from requests, a clock hook pays the rank rewards, a
 * seed hook enters new players, and a town hook lets residents challenge through the same requests
 * that a client sends.
 */
#include "server/Town.h"
#include "server/core/Modules.h"
#include "server/ledger/Company.h"
#include "server/ledger/Duel.h"
#include "server/ledger/Kept.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Post.h"
#include "server/ledger/Roster.h"
#include "util/LocalTime.h"
#include "util/Text.h"

#include <algorithm>
#include <climits>
#include <set>

namespace qm::server {
namespace {

constexpr int kRivals = 3;
constexpr int kSecondsPerHour = 3600;

// Sent to the client as `fightResult`. `RankMoved` means that no duel took place and no try was
// spent.
enum class FightResult { Lost = 0, Won = 1, RankMoved = 2 };

const Value& rules(const World& world) {
    return world.settings("ladder");
}

/// The band of the rewards that a rank earns, or null.
const LadderRewardRow* bandOf(const StaticData& data, int rank) {
    // `sysId` is the band's first rank and `nextRank` its last, both included: a row with 11 and
    // 20 still covers rank 20.
    for (const LadderRewardRow& band : data.LadderRewardData) {
        if (band.sysId <= rank && rank <= band.nextRank)
            return &band;
    }
    return nullptr;
}

/// The rival just above is always among them, and two more from a little higher up; at the top, those below.
void offerRivals(Player player) {
    World& world = player.world();
    const LadderBoard& board = player.zoneState<LadderBoard>();
    // Entering comes before the board is counted below, since a newcomer is added at the bottom.
    const int rank = enterLadder(player);
    std::vector<int> ranks;
    if (rank > 1)
        ranks.push_back(rank - 1);
    std::vector<int> higher;
    // The window reaches up by a tenth of the rank, but by at least six places, and leaves out the
    // rank just above, which is already in. Rank 100 gives 90 to 98; rank 5 gives 1 to 3.
    for (int above = std::max(1, rank - std::max(rank / 10, 2 * kRivals)); above < rank - 1; ++above)
        higher.push_back(above);
    while (std::ssize(ranks) < kRivals && !higher.empty()) {
        const int pick = world.dice.between(0, static_cast<int>(higher.size()) - 1);
        ranks.push_back(higher[pick]);
        // A drawn rank is removed, so no rival is offered twice.
        higher.erase(higher.begin() + pick);
    }
    // Fills up from below when too few stand above: rank 1 gets 2, 3 and 4, and rank 2 gets 1, 3
    // and 4. On a short board the list stays shorter than three.
    for (int below = rank + 1; std::ssize(ranks) < kRivals && below <= std::ssize(board.members); ++below)
        ranks.push_back(below);
    std::ranges::sort(ranks);

    LadderStanding& standing = player.state<LadderStanding>();
    // Each offer keeps the rank as it was at this moment, which `fight` compares with the board to
    // notice that somebody has moved.
    standing.offered.clear();
    for (int offered : ranks)
        standing.offered.push_back({board.memberAt(offered), offered});
    standing.offeredAt = world.now;
}

Value rivalRows(Player player) {
    const LadderBoard& board = player.zoneState<LadderBoard>();
    Value rows = Value::array();
    for (const Offer& offer : player.state<LadderStanding>().offered) {
        const Player rival(player.world(), offer.memberId);
        const Account& account = rival.account();
        // The rank is read from the board now, so it can differ from the offered one. The order of
        // the fields matters: `challengeDefence` finds the rival's id in column 3.
        rows.push(Value::row(board.rankOf(rival.id()), account.nickname, rival.id(), account.level, account.picTag,
                             combatOf(player.world().data, defenceOf(rival))));
    }
    return rows;
}

Value mainReply(Player player) {
    World& world = player.world();
    const int rank = enterLadder(player);
    const LadderStanding& standing = player.state<LadderStanding>();
    const std::vector<const OwnedCard*> defence = defenceOf(player);
    std::vector<int> defenceIds;
    for (const OwnedCard* card : defence)
        defenceIds.push_back(card->id);
    // A rank outside the bands, or a band whose bag isn't found, shows 0 gold.
    const LadderRewardRow* band = bandOf(world.data, rank);
    const GiftBagRow* reward = band ? world.data.GiftBagData.find(band->reward) : nullptr;
    // `getReward` is 1 once today's rank reward has been filed and 2 until then. The purchases
    // left are clamped at zero, in case the allowance is smaller than what was already bought.
    return {{"ladderGold", reward ? reward->gold : 0},
            {"ladderRank", rank},
            {"ladderTimes", ladderTriesLeft(player)},
            {"ladderResetTime", standing.offeredAt},
            {"revengeNum", std::ssize(revengesOf(player))},
            {"perCoolingTime", ladderCoolingSeconds(player)},
            {"getReward", standing.rewardedOn == world.today ? 1 : 2},
            {"defenseLineup", join(defenceIds)},
            {"defenseCombat", combatOf(world.data, defence)},
            {"ladderCanBuyTime", std::max(0, ladderPurchaseAllowance(player) - standing.bought)},
            {"ladderBuyNum", standing.bought},
            {"historyRank", standing.historyRank},
            {"ladderList", rivalRows(player)}};
}

// Every request handler of the ladder starts here, so a player without the ladder open is turned
// away before his standing or the board is touched.
Player ladderPlayer(Request& request) {
    const Player player = request.player();
    player.requireOpen(GameSystem::Ladder);
    return player;
}

Value main(Request& request) {
    const Player player = ladderPlayer(request);
    // A list that was already drawn is kept, so opening the page again doesn't give new rivals;
    // `resetRival` does that.
    if (player.state<LadderStanding>().offered.empty())
        offerRivals(player);
    return mainReply(player);
}

Value resetRival(Request& request) {
    const Player player = ladderPlayer(request);
    offerRivals(player);
    return {{"ladderRank", enterLadder(player)}, {"ladderList", rivalRows(player)}};
}

// Both ranks are the defender's. If he stood at 7 and lost to a challenger at 10, they are 7 and
// 10; if he held out, they are equal. Lost challenges are recorded as well, but only a won one
// sends the letter and the message.
void recordChallenge(Player challenger, Player defender, bool won, int rankBefore, int rankAfter) {
    World& world = challenger.world();
    std::vector<Revenge>& revenges = defender.state<LadderStanding>().revenges;
    revenges.push_back({.id = world.books.nextId("revenge"),
                        .memberId = challenger.id(),
                        .foughtAt = world.now,
                        .challengerWon = won,
                        .rankBefore = rankBefore,
                        .rankAfter = rankAfter});
    // Trimming with each new entry keeps the list from growing without end.
    keepDays(revenges, &Revenge::foughtAt, world.now, LadderStanding::kKeptDays);
    if (!won)
        return;
    // The beaten defender hears of it, and finds it among his system messages too.
    const std::string& winner = challenger.account().nickname;
    fileLetter(defender, rules(world)["loseLetter"], winner, rankAfter);
    // Tag 3 with "0": a revenge waits, and a system message.
    defender.push(NetModule::msgPush::to_client,
                  {{"tag", 3}, {"val", "0"}, {"msg", "你在天梯中被" + winner + "击败了，快去复仇吧！"}},
                  Service::Message);
}

Value fight(Request& request) {
    const Player player = ladderPlayer(request);
    // The rank that the client last saw: one that somebody holds, or the bottom that a newcomer enters at.
    const int sentRank =
        request.number("rank", 1, static_cast<int>(player.zoneState<LadderBoard>().members.size()) + 1);
    const int rivalId = request.number("rivalMemberId", 1);
    const std::vector<const OwnedCard*> team = ownCards(player, request.numberList("positions", 1));
    LadderStanding& standing = player.state<LadderStanding>();
    // Only a rival on the stored list can be fought, whatever id the client sends.
    const auto offer = std::ranges::find(standing.offered, rivalId, &Offer::memberId);
    require(offer != standing.offered.end() && rivalId != player.id(), "这位对手不在你的挑战名单上");

    LadderBoard& board = player.zoneState<LadderBoard>();
    const int rank = enterLadder(player);
    const int rivalRank = board.rankOf(rivalId);
    // The duel needs both ranks to be what the client saw. If the player has been pushed from 10
    // to 11, or the rival is no longer at his offered rank, the client gets a fresh list instead.
    // `offerRivals` clears the vector that `offer` points into, so `offer` must not be read after
    // it.
    if (sentRank != rank || rivalRank != offer->rank) {
        offerRivals(player);
        return {{"fightResult", FightResult::RankMoved}};
    }
    // Spent only after the ranks are confirmed, so a moved rank costs no try.
    spendTry(player);

    const Player rival(request, rivalId);
    const Duel duel = fightDuel(request.data, fightersOf(request.data, team),
                                fightersOf(request.data, defenceOf(rival)), request.dice.between(0, INT_MAX));
    const FightResult result = duel.ret == 1 ? FightResult::Won : FightResult::Lost;
    const bool won = result == FightResult::Won;
    // Ranks count from 1 and the members from 0: a win from rank 10 over rank 7 swaps entries 9
    // and 6. Beating somebody lower leaves the board as it is.
    if (won && rivalRank < rank)
        std::swap(board.members[rank - 1], board.members[rivalRank - 1]);
    // `rivalRank` was read before the swap and the last argument is read after it, which gives the
    // defender's rank before and after.
    recordChallenge(player, rival, won, rivalRank, board.rankOf(rivalId));
    const int newRank = enterLadder(player);
    if (won)
        fileLetter(player, rules(request)["winLetter"], rival.account().nickname, newRank);

    Value combatCards = Value::array();
    for (const OwnedCard* fought : team) {
        // The team holds pointers to const, so the card is looked up again to be changed.
        // Experience comes only with a win, but each card's row is sent either way.
        OwnedCard& card = player.cards().byId(fought->id);
        if (won)
            player.addCardExp(card, rules(request)["winCardExp"].toInt());
        combatCards.push(card.expRow(request.data));
    }
    player.did(Deed::Kind::LadderFight);
    // The swap can make the stored ranks stale, so the next fight needs a new list.
    offerRivals(player);
    return {{"fightResult", result}, {"data", duel.data}, {"combatCards", combatCards}};
}

Value recover(Request& request) {
    const Player player = ladderPlayer(request);
    LadderStanding& standing = player.state<LadderStanding>();
    require(standing.bought < ladderPurchaseAllowance(player), "今天购买挑战的次数已经用完了");
    // The price goes by the count before this purchase, while the reply shows the raised one: with
    // 1 bought, index 1 is charged and `ladderBuyNum` becomes 2.
    player.payMoney(request.listedPrice("ladderBuy", standing.bought++));
    return {{"money", player.account().money},
            {"ladderTimes", ladderTriesLeft(player)},
            {"ladderCanBuyTime", ladderPurchaseAllowance(player) - standing.bought},
            {"ladderBuyNum", standing.bought}};
}

Value reset(Request& request) {
    const Player player = ladderPlayer(request);
    // Without a running cooldown nothing is charged, and the reply just repeats the money.
    if (ladderCoolingSeconds(player) > 0) {
        player.payMoney(request.listedPrice("ladderReset", 0));
        player.state<LadderStanding>().coolUntil = 0;
    }
    return {{"money", player.account().money}};
}

Value detail(Request& request) {
    const Player player = ladderPlayer(request);
    const std::optional<Player> found = findPlayer(player, request.number("memberId", 1));
    require(found.has_value(), "没有这位玩家");
    const Player rival = *found;
    return {{"companyName", companyNameOf(rival)},
            {"sign", rival.account().sign},
            {"lineup", lineupRows(defenceOf(rival))}};
}

Value saveDefense(Request& request) {
    const Player player = ladderPlayer(request);
    std::vector<int> ids;
    for (const OwnedCard* card : ownCards(player, request.numberList("lineup", 1)))
        ids.push_back(card->id);
    player.state<LadderStanding>().defense = ids;
    return {};
}

/// A new player whose seed says so enters the ladder at once, in the order of the seeds. `lostTo` names players of
/// earlier seeds who have beaten his defence, each a revenge that waits.
void seedLadder(Player player, const Value& seed) {
    if (seed["ladder"].toBool() || seed.has("lostTo"))
        enterLadder(player);
    // Read after entering, as `lostTo` alone also puts the player on the board. The seeded defeats
    // move nobody, so the rank before and after is the same. A name that isn't found is skipped.
    const int rank = player.zoneState<LadderBoard>().rankOf(player.id());
    for (const Value& name : seed["lostTo"].items()) {
        if (const std::optional<Player> winner = findPlayer(player, name.toString()))
            recordChallenge(*winner, player, true, rank, rank);
    }
}

/// The rewards of the ranks held at the board's hour go to the gift box.
void payRanks(World& world, std::int64_t from, std::int64_t to) {
    const LocalTime time(to);
    const int hour = rules(world)["rewardHour"].toInt();
    // True only for the clock step in which the hour began. For a reward hour of 21, a step from
    // 20:59:50 to 21:00:05 pays, as 5 is below 15; the next, to 21:00:20, doesn't, as 20 is not.
    // After a long gap the payment can still be made within that hour.
    if (time.hour != hour || time.min * 60 + time.sec >= std::min<std::int64_t>(to - from, kSecondsPerHour))
        return;
    for (const Value& zone : world.settings("zones").items()) {
        // A copy, so the walk doesn't depend on the board while the players' own states are opened
        // and changed.
        const std::vector<int> members = world.books.open<LadderBoard>(zone["tag"].toString()).members;
        for (int rank = 1; rank <= std::ssize(members); ++rank) {
            const Player player(world, members[rank - 1]);
            LadderStanding& standing = player.state<LadderStanding>();
            const LadderRewardRow* band = bandOf(world.data, rank);
            // `rewardedOn` keeps a player from being paid twice on one day, even if the clock test
            // passes again.
            if (!band || standing.rewardedOn == world.today)
                continue;
            fileGift(player, band->reward);
            fileLetter(player, rules(world)["rankLetter"], rank, band->depict);
            standing.rewardedOn = world.today;
        }
    }
}

/// One of the town challenges a player from outside it, who stands just above him.
void challengeDefence(Town& town) {
    std::vector<std::pair<int, int>> pairs;
    town.look([&](World& world) {
        const std::vector<int> residents = townsfolkOf(world, town.zone());
        const std::set<int> townsfolk(residents.begin(), residents.end());
        const std::vector<int>& members = world.books.open<LadderBoard>(town.zone()).members;
        // Starts at the second member, as nobody stands above the first. With an outsider at 1 and
        // residents at 2 and 3, only the one at 2 gives a pair. Just ids are kept, so nothing
        // refers into the world after `look` ends.
        for (std::size_t below = 1; below < members.size(); ++below) {
            if (townsfolk.contains(members[below]) && !townsfolk.contains(members[below - 1]))
                pairs.emplace_back(members[below], members[below - 1]);
        }
    });
    if (pairs.empty())
        return;
    const auto [resident, target] = town.dice().pick(pairs);
    const std::optional<Value> ladder = town.send(resident, NetModule::ladder::main);
    if (!ladder)
        return;
    // The resident's list may have been drawn earlier and not hold the target; then no fight is
    // sent. The rank and the defence lineup come from the same reply, just as a client would send
    // them back.
    for (const Value& rival : (*ladder)["ladderList"].items()) {
        if (rival.column(3).toInt() == target) {
            town.send(resident, NetModule::ladder::fight,
                      {{"rank", (*ladder)["ladderRank"]},
                       {"rivalMemberId", target},
                       {"positions", (*ladder)["defenseLineup"]}});
        }
    }
}

} // namespace

void addLadderModule(Modules& modules) {
    modules.on(NetModule::ladder::main, main);
    modules.on(NetModule::ladder::fight, fight);
    modules.on(NetModule::ladder::recover, recover);
    modules.on(NetModule::ladder::reset, reset);
    modules.on(NetModule::ladder::reset_rival, resetRival);
    modules.on(NetModule::ladder::detail, detail);
    modules.on(NetModule::ladder::save_defense, saveDefense);
    modules.onSeed(seedLadder);
    modules.onClock(payRanks);
    modules.onTownAct("ladderChallenge", challengeDefence);
}

} // namespace qm::server
