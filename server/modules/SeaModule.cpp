/*
 * Runs the sea adventure, a chain of posts held by copies of other players' defence teams, and the
 * market that sells goods for the rare metal won there. All progress lives in the player's SeaRun:
 * posts, the health his cards have left, helpers, the fight under way and the market's stock. A
 * fight takes two requests: ready checks the team and records the health it carries in, and result
 * checks the reported outcome against that record before storing it. A win opens the post's box
 * for reward and unlocks the next post. A reset starts a new run but keeps the rare metal and the
 * stock.
 */
#include "rules/GameSystem.h"
#include "rules/LineupRules.h"
#include "rules/SeaRules.h"
#include "rules/combat/CombatConstants.h"
#include "server/Town.h"
#include "server/core/Modules.h"
#include "server/ledger/Friends.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Roster.h"
#include "server/ledger/Sea.h"
#include "server/ledger/Stage.h"
#include "util/LocalTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace qm::server {
namespace {

namespace sea = NetModule::sea;

// The most helpers that are offered in one run; the list can be shorter.
constexpr int kHelpers = 6;
constexpr int kShelves = 8;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

const Value& rules(const World& world) {
    return world.settings("sea");
}

// The pointers refer into the player's own collection and hold while it is not changed. The least
// level itself is enough.
std::vector<const OwnedCard*> seaworthy(Player player) {
    std::vector<const OwnedCard*> cards;
    for (const auto& [id, card] : player.cards().owned) {
        if (card.level >= kSeaLeastLevel)
            cards.push_back(&card);
    }
    return cards;
}

SeaHealth fullHealth(const StaticData& data, const OwnedCard& card) {
    // Fighters have fractional health, but a run keeps whole points: 1234.7 becomes 1234.
    const auto hp = static_cast<std::int64_t>(fighterOf(data, card).hp);
    return {.hp = hp, .maxHp = hp, .energy = 0};
}

/// The holders of the posts: players of the zone who are not the player, fifteen of them from a little weaker than he
/// is to stronger, the weakest at post 1.
std::vector<Player> holdersFor(Player player) {
    const StaticData& data = player.world().data;
    std::vector<std::pair<int, Player>> others;
    for (const Player other : playersOf(player.world(), player.account().zone)) {
        // A player without cards could not put up a defence, so he cannot hold a post.
        if (other.id() != player.id() && !other.cards().owned.empty())
            others.emplace_back(combatOf(data, defenceOf(other)), other);
    }
    // From here on there is at least one candidate, which the index count - 1 below depends on.
    require(!others.empty(), "海上暂时没有对手");
    // The binary search below needs this order. Being stable, the sort keeps players of equal
    // strength in the order they were found.
    std::ranges::stable_sort(others, {}, &std::pair<int, Player>::first);
    const int own = combatOf(data, defenceOf(player));
    // The index of the first candidate at least as strong as the player, or the number of
    // candidates when all are weaker.
    const auto equal = std::ranges::lower_bound(others, own, {}, &std::pair<int, Player>::first) - others.begin();
    const auto count = static_cast<std::ptrdiff_t>(others.size());
    // The window starts kSeaPosts places below the player, but is moved down near the top of the
    // list so that it keeps its width. With 15 posts, 100 candidates and the player at index 50 it
    // starts at 35; at index 100 it starts at 70, not 85.
    const std::ptrdiff_t from =
        std::clamp<std::ptrdiff_t>(equal - kSeaPosts, 0, std::max<std::ptrdiff_t>(0, count - 2 * kSeaPosts));
    const std::ptrdiff_t to = std::min(count - 1, from + 2 * kSeaPosts);
    std::vector<Player> holders;
    // Spreads the posts evenly over the window, both ends included: from 35 to 65, post index 0
    // takes candidate 35, index 7 takes 50 and index 14 takes 65. With fewer candidates than
    // posts, the whole-number division gives neighbouring posts the same holder.
    for (int post = 0; post < kSeaPosts; ++post)
        holders.push_back(others[from + (to - from) * post / (kSeaPosts - 1)].second);
    return holders;
}

// Copies what is needed of the holder, so the post keeps its opponent for the whole run even if
// that player levels up or changes his team.
SeaPost postOf(const StaticData& data, Player holder, int postId) {
    SeaPost post{.holder = holder.id(),
                 .name = holder.account().nickname,
                 .level = holder.account().level,
                 .picTag = holder.account().picTag};
    int slot = 0;
    for (const OwnedCard* card : defenceOf(holder)) {
        CombatPVECardEntity fighter = fighterOf(data, *card);
        // Makes the id from post and slot: the second card of post 3 becomes 302. The result
        // request names rivals by this id.
        fighter.id = 100 * postId + ++slot;
        fighter.maxHp = fighter.hp;
        const auto hp = static_cast<std::int64_t>(fighter.hp);
        post.rivals.push_back({.id = static_cast<int>(*fighter.id),
                               .cardId = card->cardId,
                               .star = card->star,
                               .fighter = fighter.toRow(),
                               .health = {.hp = hp, .maxHp = hp, .energy = 0}});
    }
    return post;
}

/// A lender's strongest hero of `kSeaLeastLevel` and up, at full health; nothing when he has none.
std::optional<SeaHelper> helperOf(Player lender) {
    const StaticData& data = lender.world().data;
    const std::vector<const OwnedCard*> cards = seaworthy(lender);
    // Without this check the search below would dereference the end of an empty list.
    if (cards.empty())
        return std::nullopt;
    const OwnedCard* best =
        *std::ranges::max_element(cards, {}, [&](const OwnedCard* card) { return card->combat(data); });
    return SeaHelper{.memberId = lender.id(), .card = best->id, .health = fullHealth(data, *best)};
}

/// Helpers to hire: the player's friends first, then some of the town's players.
std::vector<SeaHelper> helpersFor(Player player) {
    World& world = player.world();
    std::vector<SeaHelper> helpers;
    for (int friendId : player.state<Friends>().friends) {
        // A friend without a card of the needed level is passed over, and his place goes to the
        // next one.
        if (const std::optional<SeaHelper> helper = helperOf(Player(world, friendId));
            helper && std::ssize(helpers) < kHelpers)
            helpers.push_back(*helper);
    }
    std::vector<int> lenders = townsfolkOf(world, player.account().zone);
    // Leaves out the player himself and friends already chosen, as helpers are looked up by member
    // id and one member must not appear twice.
    std::erase_if(lenders, [&](int id) {
        return id == player.id() || std::ranges::count(helpers, id, &SeaHelper::memberId) > 0;
    });
    while (std::ssize(helpers) < kHelpers && !lenders.empty()) {
        const int pick = world.dice.between(0, static_cast<int>(lenders.size()) - 1);
        if (const std::optional<SeaHelper> helper = helperOf(Player(world, lenders[pick])))
            helpers.push_back(*helper);
        // Removed whether or not he had a card to lend, so nobody is drawn twice and the loop ends
        // even when few can help.
        lenders.erase(lenders.begin() + pick);
    }
    return helpers;
}

/// A new run: every post with a new holder, post 1 open, everyone healed, no helper hired.
void startRun(Player player) {
    SeaRun& run = player.state<SeaRun>();
    // Chosen before the old posts are cleared, because this refuses when the zone has no
    // opponents.
    const std::vector<Player> holders = holdersFor(player);
    run.posts.clear();
    for (int post = 1; post <= kSeaPosts; ++post)
        run.posts.push_back(postOf(player.world().data, holders[post - 1], post));
    run.posts.front().status = SeaPostStatus::Open;
    // Heals the cards that have an entry; a card without one starts at full health when it is
    // first asked for.
    for (auto& [id, health] : run.cards)
        health = fullHealth(player.world().data, player.cards().byId(id));
    run.helpers = helpersFor(player);
    // Forgets a fight that was begun before, so its result no longer matches the new run.
    run.fight = {};
}

// Every handler of this module starts here, which checks that the sea is open to the player and
// creates his first run on demand. After it the posts exist, so main can index all of them.
Player seaPlayer(Request& request) {
    const Player player = request.player();
    player.requireOpen(GameSystem::SeaMain);
    if (player.state<SeaRun>().posts.empty())
        startRun(player);
    return player;
}

// Ids count from 1 and the vector from 0; the check keeps the index within the list.
SeaPost& postAt(SeaRun& run, int postId) {
    require(postId >= 1 && postId <= std::ssize(run.posts), "没有这座港口");
    return run.posts[postId - 1];
}

int resetsLeft(Player player) {
    // Stays at 0 when the setting is below what was already used: 3 a day with 4 used gives 0, not
    // -1.
    return std::max(0, rules(player.world())["resetsPerDay"].toInt() - player.state<SeaRun>().resetsUsed);
}

Value cardRows(const SeaRun& run) {
    Value rows = Value::array();
    for (const auto& [id, health] : run.cards)
        rows.push(Value::row(id, health.hp, health.maxHp, health.energy));
    return rows;
}

Value helperRows(Player player) {
    const StaticData& data = player.world().data;
    Value rows = Value::array();
    for (const SeaHelper& helper : player.state<SeaRun>().helpers) {
        // Level, star and combat come from the lender's card as it is now, while the health is the
        // one kept in this run.
        const OwnedCard& card = Player(player.world(), helper.memberId).cards().byId(helper.card);
        rows.push(Value::row(helper.memberId, card.cardId, card.level, card.star, card.combat(data), helper.health.hp,
                             helper.health.maxHp, helper.health.energy, helper.hired ? 1 : 0));
    }
    return rows;
}

Value main(Request& request) {
    const Player player = seaPlayer(request);
    const SeaRun& run = player.state<SeaRun>();
    Value posts = Value::array();
    for (int post = 1; post <= kSeaPosts; ++post)
        posts.push(Value::row(post, run.posts[post - 1].status, run.posts[post - 1].box));
    return {{"main", posts}, {"num", resetsLeft(player)}, {"rareMetal", run.rareMetal}};
}

Value adventure(Request& request) {
    const Player player = seaPlayer(request);
    const SeaPost& post = postAt(player.state<SeaRun>(), request.number("id", 1));
    // Posts already passed can still be looked at; just the locked ones are refused.
    require(post.status != SeaPostStatus::Locked, "这座港口还没有开放");
    Value cards = Value::array();
    for (const SeaRival& rival : post.rivals)
        cards.push(Value::row(rival.cardId, rival.star, rival.health.hp, rival.health.maxHp));
    return {{"playerPicId", post.picTag}, {"playerLevel", post.level}, {"playerName", post.name}, {"cards", cards}};
}

Value helper(Request& request) {
    const Player player = seaPlayer(request);
    return {{"cards", cardRows(player.state<SeaRun>())}, {"helper", helperRows(player)}};
}

Value calcCard(Request& request) {
    const Player player = seaPlayer(request);
    SeaRun& run = player.state<SeaRun>();
    Value rows = Value::array();
    for (int id : request.numberList("ids", 1)) {
        const SeaHealth& health =
            run.cards.try_emplace(id, fullHealth(request.data, player.cards().byId(id))).first->second;
        rows.push(Value::row(id, health.hp, health.maxHp, health.energy));
    }
    return {{"cards", rows}};
}

Value hire(Request& request) {
    const Player player = seaPlayer(request);
    SeaRun& run = player.state<SeaRun>();
    // One helper a run: once one is hired, a second request is refused until a new run brings a
    // new list.
    require(std::ranges::none_of(run.helpers, &SeaHelper::hired), "本轮已经雇佣过助战英雄");
    SeaHelper& helper =
        listed(run.helpers, request.number("memberId", 1), &SeaHelper::memberId, "这位助战英雄不在名单上");
    const OwnedCard& card = Player(request, helper.memberId).cards().byId(helper.card);
    // The price follows the level of the lender's card. It is paid before the helper is marked as
    // hired.
    player.payGold(request.data.CardLevelData.at(card.level).needGold);
    helper.hired = true;
    // Drops the offers that were not taken. The remaining entry may move within the vector, so the
    // reference helper must not be used after this.
    std::erase_if(run.helpers, [](const SeaHelper& other) { return !other.hired; });
    return {{"gold", player.account().gold}};
}

// Keeps the fighter's strength but replaces its id and health with those of the run, so that
// wounds and energy carry over into the next fight.
Value battleRow(const CombatPVECardEntity& fighter, FighterId id, const SeaHealth& health) {
    CombatPVECardEntity row = fighter;
    row.id = id;
    row.maxHp = static_cast<double>(health.maxHp);
    row.hp = static_cast<double>(health.hp);
    row.energy = health.energy;
    return row.toRow();
}

Value ready(Request& request) {
    const Player player = seaPlayer(request);
    SeaRun& run = player.state<SeaRun>();
    const int postId = request.number("id", 1);
    const SeaPost& post = postAt(run, postId);
    require(post.status == SeaPostStatus::Open, "这座港口现在不能挑战");
    // A post can be worn down over several fights, so all its rivals may have fallen without a
    // reported win.
    require(std::ranges::any_of(post.rivals, [](const SeaRival& rival) { return rival.health.alive(); }),
            "这座港口已经没有对手了");
    const std::vector<int> ids = request.numberList("positions", 1);
    const int helperId = request.number("memberId");
    const auto helper = std::ranges::find(run.helpers, helperId, &SeaHelper::memberId);
    // A member id of 0 means no helper. The comparison with 0 comes first here and below, so the
    // iterator is read just when a helper was named and found.
    require(helperId == 0 || (helper != run.helpers.end() && helper->hired), "这位助战英雄没有被雇佣");
    require(helperId == 0 || helper->health.alive(), "助战英雄已经阵亡");
    const auto fighters = std::ssize(ids) + (helperId == 0 ? 0 : 1);
    // The helper takes one of the team's positions: four cards and a helper make five fighters. A
    // set drops repeated ids, so a smaller set means that a card was named twice.
    require(fighters >= 1 && fighters <= kTeamPositions && std::set(ids.begin(), ids.end()).size() == ids.size(),
            "请选择一到五位英雄上阵");

    // Built up on the side and stored at the end, so a refusal on the way leaves the recorded
    // fight as it was.
    SeaFight fight{.postId = postId, .cards = ids, .helper = helperId};
    Value own = Value::array();
    for (int id : ids) {
        const OwnedCard& card = player.cards().byId(id);
        require(card.level >= kSeaLeastLevel, fmt::format("只有{}级以上的英雄才能出海", kSeaLeastLevel));
        const SeaHealth& health = run.cards.try_emplace(id, fullHealth(request.data, card)).first->second;
        require(health.alive(), "阵亡的英雄本轮不能再出战");
        // Remembers the health at the start; the result may not claim more than this.
        fight.carried[id] = health;
        own.push(battleRow(fighterOf(request.data, card), id, health));
    }
    if (helperId != 0) {
        const OwnedCard& card = Player(request, helperId).cards().byId(helper->card);
        // The helper is kept under key 0 and fights under id 0, apart from the player's own cards.
        fight.carried[0] = helper->health;
        own.push(battleRow(fighterOf(request.data, card), 0, helper->health));
    }
    Value rivals = Value::array();
    // Fallen rivals are sent too, with the health they have left.
    for (const SeaRival& rival : post.rivals)
        rivals.push(battleRow(CombatPVECardEntity::initSea(rival.fighter), rival.id, rival.health));
    // Replaces a fight that was begun but never reported.
    run.fight = fight;
    return {{"playerCardList", own}, {"npcCardList", rivals}};
}

/// Whether a row is of [id, hp, energy], with no more energy than a fight gives. A claim of more health than was
/// carried in is not believed.
bool canBeLeft(const Value& row) {
    // Columns count from 1, so the third is the energy. A row passes with energy up to MAX_ENERGY,
    // and leftOf then lowers it to kSeaFullEnergy.
    return row.size() == 3 && row.column(3).toInt() <= MAX_ENERGY;
}

/// A row that `canBeLeft`: what is left, never more than was carried in, and the energy that the next fight starts
/// with.
SeaHealth leftOf(const Value& row, const SeaHealth& carried) {
    // A card that went in with 800 of 1000 and is reported at 900 keeps 800; reported at 300, it
    // keeps 300. The maximum stays at 1000.
    return {.hp = std::min(row.column(2).toInt64(), carried.hp),
            .maxHp = carried.maxHp,
            .energy = std::min(row.column(3).toInt(), kSeaFullEnergy)};
}

/// The rows of a list of [id, hp, energy], whole numbers and none of them negative; refuses anything else.
const Value::Array& threes(const Request& request, std::string_view key) {
    const Value& rows = request.fields[key];
    require(rows.isArray(), kBadRequest);
    // A cell that is not a whole number becomes -1 and fails the same test as a negative one.
    const auto isCount = [](const Value& cell) { return cell.get<int>().value_or(-1) >= 0; };
    // Asks for just one cell here, because a helper row with id 0 is skipped later whatever its
    // length. The length of three is checked by canBeLeft.
    for (const Value& row : rows.items())
        require(row.isArray() && row.size() >= 1 && std::ranges::all_of(row.items(), isCount), kBadRequest);
    return rows.items();
}

Value result(Request& request) {
    const Player player = seaPlayer(request);
    SeaRun& run = player.state<SeaRun>();
    const int postId = request.number("id", 1);
    // The fight is cleared at the end, so the same result cannot be reported a second time.
    require(run.fight.postId == postId, "这场战斗已经结束了");
    const bool won = request.number("isWin", 0, 1) == 1;
    const auto& own = threes(request, "cards");
    const auto& helpers = threes(request, "helper");
    const auto& rivals = threes(request, "npccards");
    SeaPost& post = postAt(run, postId);
    // These three loops check every row before the first change is made, so a bad row at the end
    // does not leave half of a result stored.
    for (const Value& row : own) {
        const auto carried = run.fight.carried.find(row.column(1).toInt());
        // An own card must be one that ready recorded. Key 0 is turned away as it belongs to the
        // helper.
        require(carried != run.fight.carried.end() && carried->first != 0 && canBeLeft(row), kBadRequest);
    }
    for (const Value& row : helpers) {
        require(row.column(1).toInt() == 0 || (row.column(1).toInt() == run.fight.helper && canBeLeft(row)),
                kBadRequest);
    }
    for (const Value& row : rivals) {
        require(std::ranges::count(post.rivals, row.column(1).toInt(), &SeaRival::id) == 1 && canBeLeft(row),
                kBadRequest);
    }

    // Cards that fought but are not in the report keep their earlier health.
    for (const Value& row : own) {
        const int id = row.column(1).toInt();
        run.cards[id] = leftOf(row, run.fight.carried.at(id));
    }
    for (const Value& row : helpers) {
        if (row.column(1).toInt() == 0)
            continue;
        const auto helper = std::ranges::find(run.helpers, run.fight.helper, &SeaHelper::memberId);
        helper->health = leftOf(row, run.fight.carried.at(0));
    }
    // Stored after a loss as well, so the next attempt meets the rivals as wounded as they were
    // left.
    for (const Value& row : rivals) {
        SeaRival& rival = *std::ranges::find(post.rivals, row.column(1).toInt(), &SeaRival::id);
        rival.health = leftOf(row, rival.health);
    }
    if (won) {
        post.status = SeaPostStatus::Passed;
        post.box = SeaBoxState::Openable;
        // Ids count from 1, so posts[postId] is already the next post: after post 3, index 3 is
        // post 4. The last post has no successor.
        if (postId < kSeaPosts)
            run.posts[postId].status = SeaPostStatus::Open;
    }
    run.fight = {};
    // Counts for a lost fight as well as a won one.
    player.did(Deed::Kind::SeaFight);
    return {};
}

Value reward(Request& request) {
    const Player player = seaPlayer(request);
    SeaRun& run = player.state<SeaRun>();
    const int postId = request.number("id", 1);
    SeaPost& post = postAt(run, postId);
    require(post.box == SeaBoxState::Openable, post.box == SeaBoxState::Opened ? "宝箱已经打开过了" : "宝箱还不能打开");
    // Marked before the contents are granted; a second request for the same box is refused above.
    post.box = SeaBoxState::Opened;
    const Value& box = rules(request)["boxes"].column(postId);
    const Amount rareMetal = box["rareMetal"].toInt64();
    run.rareMetal += rareMetal;
    const Receipt receipt = player.grant(box["reward"].as<Reward>());
    Value reply(receipt);
    // The rareMetal here is what this box gave, not the player's total.
    return reply.set("account", Value{{"gold", receipt.gold}, {"rareMetal", rareMetal}});
}

Value reset(Request& request) {
    const Player player = seaPlayer(request);
    require(resetsLeft(player) > 0, "今天的重置次数已经用完了");
    SeaRun& run = player.state<SeaRun>();
    ++run.resetsUsed;
    startRun(player);
    // The reply itself is empty; the healed cards and the new helpers reach the client in this
    // separate message.
    player.push(sea::helper_back, {{"cards", cardRows(run)}, {"helper", helperRows(player)}});
    return {};
}

/// The market's renewals fall at the hours of the content's `refreshHours`, by the server's clock.
std::int64_t lastRenewal(const Request& request) {
    const LocalTime time(request.now);
    // Taking off the hours, minutes and seconds of the local time gives the start of today.
    const std::int64_t midnight = request.now - time.hour * kSecondsPerHour - time.min * 60 - time.sec;
    std::int64_t last = midnight - kSecondsPerDay;
    for (const Value& hour : rules(request)["refreshHours"].items()) {
        // Yesterday is needed for the time before today's first renewal. With hours 9 and 21, at
        // 08:00 the last renewal was yesterday at 21:00; at 10:00 it was today at 09:00.
        for (const std::int64_t day : {midnight - kSecondsPerDay, midnight}) {
            const std::int64_t at = day + hour.toInt() * kSecondsPerHour;
            if (at <= request.now)
                last = std::max(last, at);
        }
    }
    return last;
}

int nextRenewalHour(const Request& request) {
    const int hour = LocalTime(request.now).hour;
    const Value& hours = rules(request)["refreshHours"];
    for (const Value& at : hours.items()) {
        // Strictly later, as the renewal of the current hour has already happened: with 9 and 21,
        // 09:30 gives 21. After 21:00 the loop finds nothing and the first hour, 9, is returned.
        // The hours must be listed in ascending order.
        if (at.toInt() > hour)
            return at.toInt();
    }
    return hours.column(1).toInt();
}

Value marketList(Request& request) {
    const Player player = seaPlayer(request);
    SeaRun& run = player.state<SeaRun>();
    const std::int64_t due = lastRenewal(request);
    // Read first, so that a damaged request is refused also when the renewal is due.
    const bool paidRenewal = request.fields.has("isRefresh") && request.number("isRefresh", 0, 1) == 1;
    // Stores the latest renewal time and compares it with the previous one, so the shelves are
    // restocked once for each renewal, on the first visit after it. That stock is free even if the
    // request asked for a paid renewal.
    if (std::exchange(run.stockedAt, due) != due) {
        run.goods = stockShelves(request, "seaGoods", kShelves, run.lastSlotId);
    } else if (paidRenewal) {
        // The price is looked up with the count of paid renewals so far, which then goes up by
        // one. Payment comes before the new stock.
        player.payMoney(request.listedPrice("shopRefresh", run.renewals++));
        run.goods = stockShelves(request, "seaGoods", kShelves, run.lastSlotId);
    }
    Value goods = Value::array();
    for (const Slot& slot : run.goods)
        goods.push(slot.seaRow());
    return {{"shopRefreshCount", run.renewals},
            {"refreshTime", nextRenewalHour(request)},
            {"goods", goods},
            {"money", player.account().money}};
}

Value buyCommodity(Request& request) {
    const Player player = seaPlayer(request);
    SeaRun& run = player.state<SeaRun>();
    Slot& slot = listed(run.goods, request.number("id"), &Slot::id, "这件商品已经下架");
    // Marks the slot as sold and tests its earlier state in one step, so each slot sells once.
    require(!std::exchange(slot.sold, true), "这件商品已经售罄");
    require(run.rareMetal >= slot.rareMetal, "稀有金属不足");
    run.rareMetal -= slot.rareMetal;
    const Receipt receipt = player.grant(slot.goods());
    return {{"rareMetal", run.rareMetal},
            {"fragments", receipt.fragments},
            {"equips", receipt.equips},
            {"props", receipt.props},
            {"cards", receipt.cards}};
}

} // namespace

// Ties each request of the sea to its handler. The message helper_back has no entry because the
// server sends it by itself, from reset.
void addSeaModule(Modules& modules) {
    modules.on(sea::main, main);
    modules.on(sea::adventure, adventure);
    modules.on(sea::helper, helper);
    modules.on(sea::calccard, calcCard);
    modules.on(sea::hire, hire);
    modules.on(sea::ready, ready);
    modules.on(sea::result, result);
    modules.on(sea::reward, reward);
    modules.on(sea::reset, reset);
    modules.on(sea::marketlist, marketList);
    modules.on(sea::buycommodity, buyCommodity);
}

} // namespace qm::server
