/*
 * Runs the campaign's fights from the choice of a team to the paying out of loot. A fight takes
 * two requests: ready charges energy, rolls the loot and keeps it with the team in OpenBattle, and
 * result takes that record out, checks it and pays. A sweep needs no stored battle and rolls and
 * pays in one request. The helper list offers other players' leaders for hire, and Hires remembers
 * who was taken until the day turns.
 */
#include "rules/BagRows.h"
#include "rules/CampaignRules.h"
#include "server/core/Modules.h"
#include "server/ledger/Campaign.h"
#include "server/ledger/Futures.h"
#include "server/ledger/Roster.h"
#include "server/ledger/Stage.h"

#include <algorithm>
#include <set>

namespace qm::server {
namespace {

constexpr int kMostHelpers = 16;

/// The battle that a player has started and not won. Its loot is rolled at the start, for the rivals to drop.
struct OpenBattle {
    // Stays 0 while no battle is open. The result request asks for an id from 1 up, so it cannot
    // match an empty record.
    int id = 0;
    int sectionId = 0;
    // The player's own cards without the hired helper, so that result gives experience to these
    // alone.
    std::vector<int> cards;
    Loot loot;

    static constexpr auto kind = "battle";
    void fields(auto& field) { field("id", id)("sectionId", sectionId)("cards", cards)("loot", loot); }
};

/// Whose leaders the player has hired today.
struct Hires {
    std::set<int> members;

    static constexpr auto kind = "hires";
    void fields(auto& field) { field("members", members); }
    void newDay() { members.clear(); }
};

const SectionRow& sectionOf(const Request& request) {
    return existing(request.data.SectionData.find(request.number("sectionId")), "没有这个关卡");
}

/// Null for a player without heroes.
const OwnedCard* leaderOf(Player player) {
    const auto& owned = player.cards().owned;
    const auto leader = owned.find(player.account().leader);
    // When the leader's id matches no owned card, the first owned card is used.
    return leader != owned.end() ? &leader->second : owned.empty() ? nullptr : &owned.begin()->second;
}

Value helper(Request& request) {
    const Player player = request.player();
    Value rows = Value::array();
    for (const Player& other : playersOf(request, player.account().zone)) {
        const OwnedCard* card = leaderOf(other);
        if (other.id() == player.id() || !card || rows.size() == kMostHelpers)
            continue;
        const int isHire = player.state<Hires>().members.contains(other.id()) ? 1 : 0;
        rows.push(Value::row(other.id(), card->cardId, card->level, card->star, card->combat(request.data), isHire));
    }
    return {{"helper", rows}};
}

const OwnedCard& hire(Player player, int memberId) {
    const std::optional<Player> lender = findPlayer(player, memberId);
    require(lender && memberId != player.id(), "找不到这位帮手");
    const OwnedCard& card = existing(leaderOf(*lender), "找不到这位帮手");
    // The insert reports false for a lender who is already in the set, which refuses a second hire
    // on the same day.
    require(player.state<Hires>().members.insert(memberId).second, "今天已经雇佣过这位帮手了");
    // The price follows the level of the lent card, not that of the player who hires.
    player.payGold(player.world().data.CardLevelData.at(card.level).needGold);
    return card;
}

Value rowsOf(const CombatLineup& lineup) {
    Value rows = Value::array();
    for (const CombatPVECardEntity& fighter : lineup)
        rows.push(fighter.toRow());
    return rows;
}

CombatLineup musterTeam(Player player, const std::vector<int>& cards, int memberId) {
    const StaticData& data = player.world().data;
    // A set drops repeats: the ids 3, 7, 3 shrink to two, which differs from three, and the team
    // is refused.
    require(std::set(cards.begin(), cards.end()).size() == cards.size(), "同一位英雄不能重复上阵");
    CombatLineup team;
    for (int id : cards)
        team.push_back(fighterOf(data, player.cards().byId(id)));
    if (memberId != 0)
        team.push_back(fighterOf(data, hire(player, memberId)));
    // Checked after the hire, so the helper takes up one of the places. A helper without any own
    // card passes.
    require(!team.empty() && team.size() <= SELF_POINT.size(), "请选择一到五位英雄上阵");
    return team;
}

Value ready(Request& request) {
    const Player player = request.player();
    const SectionRow& section = sectionOf(request);
    requireEntry(player, section, 1);
    const Stage stage = Stage::of(request.settings("stages"), section);
    const std::vector<int> cards = request.numberList("positions");
    const CombatLineup team = musterTeam(player, cards, request.number("memberId"));
    player.payEnergy(section.needEnergy);

    // The last argument is true while the section has no star yet; a sweep passes false instead.
    const Loot loot = stage.roll(request.data, request.dice, player.state<Campaign>().starOf(section) == 0);
    // Replaces a battle that was left unfinished, whose id and loot are then gone.
    const OpenBattle& battle =
        player.state<OpenBattle>() = {request.books.nextId("battle"), section.sysId, cards, loot};
    std::vector<CombatLineup> rivals = stage.rivals(request.data);
    // Has to come before the rows are built below, since they are read from these rivals.
    calcGetBoxAndGold(rivals, section.boss, loot.boxes(), loot.reward.gold, request.dice);
    Value waves = Value::array();
    for (const CombatLineup& wave : rivals)
        waves.push(Value::row(waves.size() + 1, rowsOf(wave)));
    return player.energyFields().merge(
        {{"id", battle.id}, {"playerCardList", rowsOf(team)}, {"npcCardList", waves}, {"gold", player.account().gold}});
}

/// Gives the loot, and returns it as the fields of a reward.
Value pay(Player player, const Loot& loot) {
    Value futures = Value::array();
    // Futures live in FuturesHoldings, apart from the reward that is granted below, so they are
    // added by hand.
    for (const auto& [goodsId, count] : loot.futures) {
        player.state<FuturesHoldings>().held[goodsId] += count;
        futures.push(Value::row(goodsId, goodsId, count));
    }
    return Value(player.grant(loot.reward)).set("futures", futures);
}

Value result(Request& request) {
    const Player player = request.player();
    const SectionRow& section = sectionOf(request);
    const int star = request.number("star", 1, kMostStars);
    // Taking the record out leaves an empty one behind, so that a repeated request finds id 0 and
    // cannot collect the loot twice.
    const OpenBattle battle = std::exchange(player.state<OpenBattle>(), {});
    require(battle.id == request.number("id", 1) && battle.sectionId == section.sysId, "这场战斗已经结束了");
    requireEntry(player, section, 1);
    recordWins(player, section, star, 1);

    Value reply = pay(player, battle.loot);
    const Amount cardExp = Stage::of(request.settings("stages"), section).cardExp;
    Value combatCards = Value::array();
    for (int id : battle.cards) {
        OwnedCard& card = player.cards().byId(id);
        player.addCardExp(card, cardExp);
        combatCards.push(card.expRow(request.data));
    }
    const Value account = Value::row(reply["exp"], reply["gold"]);
    return reply.merge(player.energyFields())
        .merge({{"account", account}, {"star", star}, {"combatCards", combatCards}});
}

/// The scrolls that the player lacks are paid for.
void spendScrolls(Player player, int count) {
    // With 4 scrolls and a count of 10, 4 are taken and 6 are paid for with money. With 12
    // scrolls, 10 are taken and the payment is 0.
    Stack& scrolls = player.bag().of(Bag::Shelf::Props, kSweepScrollId);
    const int held = std::min(scrolls.num, count);
    scrolls.take(held);
    player.payMoney((count - held) * kSweepScrollPrice);
}

Value sweep(Request& request) {
    const Player player = request.player();
    const SectionRow& section = sectionOf(request);
    const int times = request.number("num", 1, std::max(kMostSweeps, section.count));
    requireEntry(player, section, times);
    require(player.state<Campaign>().starOf(section) == kMostStars, "三星通关后才能扫荡");
    const Stage stage = Stage::of(request.settings("stages"), section);
    player.payEnergy(times * section.needEnergy);
    spendScrolls(player, times);
    recordWins(player, section, kMostStars, times);

    Value rewards = Value::array();
    Reward extra;
    for (int run = 0; run < times; ++run) {
        // Each run rolls its own loot and is paid at once, so the reply can list the runs one by
        // one.
        rewards.push(pay(player, stage.roll(request.data, request.dice, false)));
        // The sweep's extra props are summed over the runs and granted once after the loop, for a
        // single total in the reply.
        extra += {.props = stage.sweepProps};
    }
    const Value extraProps = player.grant(extra).props;
    return player.energyFields().merge(
        {{"money", player.account().money}, {"rewards", rewards}, {"extraProps", extraProps}});
}

} // namespace

void addCombatModule(Modules& modules) {
    modules.on(NetModule::combat::helper, helper);
    modules.on(NetModule::combat::ready, ready);
    modules.on(NetModule::combat::result, result);
    modules.on(NetModule::combat::sweep, sweep);
}

} // namespace qm::server
