/*
 * Handles friendships between players, from listing and searching through request and answer to
 * daily gifts. A request is kept with the one who was asked: `add` writes the asker's id into the
 * other's `requests`, and `operate` lets that other refuse or accept it from his own list. A gift
 * follows the wish its receiver has stored. The town acts at the end gather what residents could
 * answer, ask or give, then send the same requests as a player would, so the handlers' checks hold
 * for them too.
 */
#include "rules/PlayerRules.h"
#include "server/Town.h"
#include "server/core/Modules.h"
#include "server/ledger/Friends.h"
#include "server/ledger/Kept.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Roster.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

namespace qm::server {
namespace {

// Serves both as the tab that a request asks for and as the kind of rows that a reply holds;
// `list` may answer one with another.
enum ListType { FriendList = 1, Requests = 2, Recommended = 3, Search = 4 };
/// Answers of `add` and `operate`.
enum Status { Done = 0, TooMany = 1, AlreadyFriends = 2, OthersFull = 2 };

int limitOf(Player player) {
    return player.levelRow().friendLimit;
}

// Reaching the limit counts as full: with a limit of 20, the twentieth friend is the last.
bool isFull(Player player) {
    return std::ssize(player.state<Friends>().friends) >= limitOf(player);
}

/// [memberId, "cardType,pic", name, level, online, lastTime, gaveTime, hasSend, teamCombat, timeSec, vipLevel]
Value rowOf(Player self, Player other) {
    const Account& account = other.account();
    const bool online = other.isOnline();
    // Read from the viewer's own record: it tells whether he gave to the other, not whether he was
    // given anything.
    const bool gifted = self.state<Friends>().hasGiven(other.id());
    // Those who are online come first in the order of their time, then the most recently seen.
    const std::int64_t timeSec = online ? self.world().now : account.lastLogin;
    return Value::row(account.memberId, account.picTag, account.nickname, account.level, online ? 1 : 0,
                      lastSeenOf(other), account.lastLogin, gifted ? 1 : 0,
                      combatOf(self.world().data, defenceOf(other)), timeSec, account.vipLevel);
}

// Keeps the order of the ids and drops those that no longer lead to a player, so there can be
// fewer rows than ids.
Value rowsOf(Player self, const std::vector<int>& ids) {
    Value rows = Value::array();
    for (const int id : ids) {
        if (const std::optional<Player> other = findPlayer(self, id))
            rows.push(rowOf(self, *other));
    }
    return rows;
}

/// Players near the player's level who are neither he nor his friends, nor asked by him already; the nearest first.
std::vector<int> recommendationsFor(Player player) {
    const Friends& own = player.state<Friends>();
    const int level = player.account().level;
    const Value& settings = player.world().settings("friend");
    std::vector<Player> near;
    for (const Player other : playersOf(player.world(), player.account().zone)) {
        // The spread is inclusive: at level 30 with a spread of 5, levels 25 to 35 stay. Someone
        // whose request to this player is still waiting is not left out.
        if (other.id() == player.id() || own.isFriend(other.id()) || other.state<Friends>().hasAsked(player.id()) ||
            std::abs(other.account().level - level) > settings["levelSpread"].toInt())
            continue;
        near.push_back(other);
    }
    // Players equally far in level keep the order in which `playersOf` gave them, because the sort
    // is stable.
    std::ranges::stable_sort(near, {}, [&](Player other) { return std::abs(other.account().level - level); });
    std::vector<int> ids;
    for (const Player other : near | std::views::take(settings["recommended"].toInt()))
        ids.push_back(other.id());
    return ids;
}

// `type` repeats what was asked and `listType` says what the rows are. The gift counters depend on
// `type`, so they are sent even when the friend list fell back to requests or recommendations.
Value listReply(Request& request, int type, int listType, Value rows) {
    const Player player = request.player();
    const Friends& friends = player.state<Friends>();
    Value reply{{"type", type},
                {"listType", listType},
                {"friends", std::move(rows)},
                {"hasNewRequest", friends.requests.empty() ? 0 : 1},
                {"needGiftId", wishOf(player)}};
    if (type == FriendList) {
        reply.set("helpNum", std::ssize(friends.giftedToday));
        reply.set("helpSumNum", request.settings("friend")["giftsPerDay"]);
    }
    return reply;
}

Value list(Request& request) {
    const Player player = request.player();
    const int type = request.number("type", FriendList, Search);
    const Friends& friends = player.state<Friends>();
    switch (type) {
    case FriendList: {
        // The friend tab shows the first of three that applies: friends, waiting requests,
        // recommendations. A player with no friends and two requests gets type 1 with listType 2.
        // Only a reply with friends carries `friendPlayer`, the details of the first one.
        if (!friends.friends.empty()) {
            Value reply = listReply(request, type, FriendList, rowsOf(player, friends.friends));
            reply.set("friendPlayer", friendDetailOf(Player(request, friends.friends.front())));
            return reply;
        }
        if (!friends.requests.empty())
            return listReply(request, type, Requests, rowsOf(player, friends.requests));
        return listReply(request, type, Recommended, rowsOf(player, recommendationsFor(player)));
    }
    case Requests:
        return listReply(request, type, Requests, rowsOf(player, friends.requests));
    case Recommended:
        return listReply(request, type, Recommended, rowsOf(player, recommendationsFor(player)));
    default: {
        // The name as typed, matched whole: a search is no pattern.
        const std::string name = request.string("searchName", kLongestTypedName);
        const std::optional<Player> found = findPlayer(player, name);
        std::vector<int> ids;
        // Finding nobody, or the player himself, gives an empty list rather than an error.
        if (found && found->id() != player.id())
            ids.push_back(found->id());
        return listReply(request, type, Search, rowsOf(player, ids));
    }
    }
}

// Any player who can be found may be looked at, friend or not.
Value detial(Request& request) {
    const Player player = request.player();
    const std::optional<Player> other = findPlayer(player, request.number("friendId", 1));
    require(other.has_value(), "找不到这位玩家");
    return {{"friendPlayer", friendDetailOf(*other)}};
}

/// The players that an invitation, an answer or a gift names: their member ids as text, "12" or "12,13".
std::vector<int> namedPlayers(const Request& request) {
    return request.numberList("friendIds", 1);
}

Value add(Request& request) {
    const Player player = request.player();
    const std::vector<int> ids = namedPlayers(request);
    require(!ids.empty());
    const Friends& own = player.state<Friends>();
    int status = Done;
    // The whole batch must fit before anyone is asked: 18 friends and 3 names against a limit of
    // 20 answer TooMany and leave no request behind. Requests already sent and still unanswered
    // are not counted.
    if (std::ssize(own.friends) + std::ssize(ids) > limitOf(player)) {
        status = TooMany;
    } else {
        for (const int id : ids) {
            const std::optional<Player> other = findPlayer(player, id);
            require(other.has_value() && id != player.id(), "找不到这位玩家");
            if (own.isFriend(id)) {
                // One friend among the names does not stop the rest from being asked, but the
                // reply then carries this status and no `addList`.
                status = AlreadyFriends;
                continue;
            }
            Friends& theirs = other->state<Friends>();
            // Asking again while the first request waits adds no second entry and does not move
            // the old one.
            if (!theirs.hasAsked(player.id())) {
                theirs.requests.push_back(player.id());
                // The list is cut after each addition, so it stays within kKeptRequests and older
                // requests give way to newer ones.
                keepNewest(theirs.requests, Friends::kKeptRequests);
            }
        }
    }
    Value reply{{"status", status}};
    // Made after the requests are filed, so those just asked are no longer recommended.
    if (status == Done)
        reply.set("addList", rowsOf(player, recommendationsFor(player)));
    return reply;
}

// Kind 1 refuses and kind 2 accepts. With 19 friends, a limit of 20 and three names accepted, the
// first becomes a friend, the second meets the full list and ends the loop, and `successIdList`
// holds one id.
Value operate(Request& request) {
    const Player player = request.player();
    const int kind = request.number("operateType", 1, 2);
    const std::vector<int> ids = namedPlayers(request);
    require(!ids.empty());
    Friends& own = player.state<Friends>();
    int status = Done;
    int fullNum = 0;
    Value success = Value::array();
    for (const int id : ids) {
        // Only ids that wait in his own list count, so nobody can be made a friend without having
        // asked. It also passes over an id named twice once its request is erased.
        if (!own.hasAsked(id))
            continue;
        const std::optional<Player> other = findPlayer(player, id);
        // A request from a player who cannot be found is dropped under either kind, without being
        // reported as a success.
        if (kind == 1 || !other) {
            std::erase(own.requests, id);
            if (other)
                success.push(id);
            continue;
        }
        // His own limit is tested anew for each id and before the other's; the requests not yet
        // reached stay for later.
        if (isFull(player)) {
            status = TooMany;
            break;
        }
        // When the asker has no room, his request is used up and counted, and the loop goes on.
        if (isFull(*other)) {
            ++fullNum;
            std::erase(own.requests, id);
            continue;
        }
        befriend(player, *other);
        success.push(id);
    }
    // TooMany wins over OthersFull, but `fullNum` is sent in both cases.
    if (status != TooMany && fullNum > 0)
        status = OthersFull;
    return {{"status", status},
            {"successIdList", std::move(success)},
            {"fullNum", fullNum},
            {"reqList", rowsOf(player, own.requests)}};
}

Value remove(Request& request) {
    const Player player = request.player();
    // The one friend that a deletion names comes as a number.
    const int id = request.number("friendIds", 1);
    require(player.state<Friends>().isFriend(id), "这位玩家不是你的好友");
    unfriend(player, Player(request, id));
    return {};
}

Value needGifts(Request& request) {
    const int propsId = request.number("giftId", 1);
    require(isWishable(request.data, propsId), "这件礼物不能作为心愿");
    // One wish is held at a time and a new one replaces it; `sendGifts` reads it through `wishOf`
    // when a friend gives.
    request.player().state<Friends>().wish = propsId;
    return {};
}

/// The request's `giftId` is not trusted: the friend's own wish is what he gets.
Value sendGifts(Request& request) {
    const Player player = request.player();
    request.number("giftId");
    const std::vector<int> named = namedPlayers(request);
    require(named.size() == 1);
    const int id = named.front();
    Friends& own = player.state<Friends>();
    require(own.isFriend(id), "这位玩家不是你的好友");
    require(!own.hasGiven(id), "今天已经送过这位好友礼物了");
    // Every check stands before the first change, so a refused gift costs nothing. With 5 gifts a
    // day, a fifth passes at a count of 4 and a sixth is refused.
    require(std::ssize(own.giftedToday) < request.settings("friend")["giftsPerDay"].toInt(), "今天的赠送次数用完了");
    const Player other(request, id);
    // This entry uses up one of the day's gifts and shows as `helpNum` in the friend list.
    own.giftedToday.push_back(id);
    fileFriendGift(player, other, wishOf(other));
    // The giver is the one who gains energy here, and it must be added before `energyFields` is
    // read for the reply.
    player.account().energy += request.settings("friend")["giverEnergy"].toInt();
    return Value{{"ret", 1}}.merge(player.energyFields());
}

// Everyone in the zone who is not one of its townsfolk.
std::vector<int> outsiders(World& world, const std::string& zone) {
    const std::vector<int> residents = townsfolkOf(world, zone);
    std::vector<int> ids;
    for (const Player player : playersOf(world, zone)) {
        if (!isListed(residents, player.id()))
            ids.push_back(player.id());
    }
    return ids;
}

/// A resident who was asked agrees.
void answerRequests(Town& town) {
    // Pairs are copied out first and sent after `look` returns, so no loop is walking `requests`
    // when `operate` erases from it.
    std::vector<std::pair<int, int>> asked;
    town.look([&](World& world) {
        for (const int resident : townsfolkOf(world, town.zone())) {
            for (const int asker : Player(world, resident).state<Friends>().requests)
                asked.emplace_back(resident, asker);
        }
    });
    for (const auto& [resident, asker] : asked)
        town.send(resident, NetModule::friend_::operate, {{"operateType", 2}, {"friendIds", std::to_string(asker)}});
}

/// A resident asks a player from outside the town near his level to become his friend.
void askStranger(Town& town) {
    std::vector<std::pair<int, int>> pairs;
    town.look([&](World& world) {
        const std::vector<int> strangers = outsiders(world, town.zone());
        const int spread = world.settings("friend")["levelSpread"].toInt();
        std::vector<int> levels;
        for (const int stranger : strangers)
            levels.push_back(Player(world, stranger).account().level);
        for (const int resident : townsfolkOf(world, town.zone())) {
            const Player player(world, resident);
            // Only a resident near some stranger's level can be recommended one; the others need no search.
            const int level = player.account().level;
            // With no strangers at all, `none_of` is true and every resident is skipped.
            if (std::ranges::none_of(levels, [&](int other) { return std::abs(other - level) <= spread; }))
                continue;
            // The recommendations are already cut to the nearest few, residents among them, so a
            // stranger with many nearer residents may not appear.
            for (const int candidate : recommendationsFor(player)) {
                if (isListed(strangers, candidate))
                    pairs.emplace_back(resident, candidate);
            }
        }
    });
    if (pairs.empty())
        return;
    // One request goes out per act. A resident with several candidates stands in several pairs.
    const auto [resident, stranger] = town.dice().pick(pairs);
    town.send(resident, NetModule::friend_::add, {{"friendIds", std::to_string(stranger)}, {"type", 1}});
}

/// A resident gives today's gift to a friend from outside the town.
void giveGift(Town& town) {
    std::vector<std::pair<int, int>> pairs;
    town.look([&](World& world) {
        const std::vector<int> strangers = outsiders(world, town.zone());
        for (const int resident : townsfolkOf(world, town.zone())) {
            const Friends& friends = Player(world, resident).state<Friends>();
            for (const int friendId : friends.friends) {
                // Friends already given to are left out here; the daily limit is left to
                // `sendGifts`.
                if (isListed(strangers, friendId) && !friends.hasGiven(friendId))
                    pairs.emplace_back(resident, friendId);
            }
        }
    });
    if (pairs.empty())
        return;
    const auto [resident, friendId] = town.dice().pick(pairs);
    // A `giftId` of 0 will do, because `sendGifts` reads the number without using it.
    town.send(resident, NetModule::friend_::sendgifts, {{"friendIds", std::to_string(friendId)}, {"giftId", 0}});
}

} // namespace

// Ties each request to its handler and names the three town acts. The trailing underscores are
// there because `friend` and `delete` are C++ keywords.
void addFriendModule(Modules& modules) {
    namespace friend_ = NetModule::friend_;
    modules.on(friend_::list, list);
    modules.on(friend_::detial, detial);
    modules.on(friend_::add, add);
    modules.on(friend_::operate, operate);
    modules.on(friend_::delete_, remove);
    modules.on(friend_::needGifts, needGifts);
    modules.on(friend_::sendgifts, sendGifts);
    modules.onTownAct("friendAnswer", answerRequests);
    modules.onTownAct("friendAsk", askStranger);
    modules.onTownAct("friendGift", giveGift);
}

} // namespace qm::server
