/*
 * Runs dungeons that the players of a zone beat together, by bringing power until its sum reaches
 * a goal in time. `main` clears old dungeons away and opens new ones; the other handlers look
 * theirs up by `teamId` through `named`. `attend` and `invite` both add power through `join`, and
 * status, rank and percentages are worked out from the members' points whenever a reply needs
 * them. `award` pays a member once, which his `claimed` mark ensures. The dungeons belong to the
 * zone's shared state, while the count of today's joins is the player's own.
 */
#include "rules/LineupRules.h"
#include "rules/TeamFbRules.h"
#include "server/core/Modules.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Roster.h"
#include "server/ledger/TeamDungeons.h"
#include "server/ledger/Teams.h"
#include "util/LocalTime.h"

#include <algorithm>

namespace qm::server {
namespace {

const Value& rules(const World& world) {
    return world.settings("teamfb");
}

std::int64_t pointsOf(const TeamDungeon& dungeon) {
    std::int64_t sum = 0;
    for (const DungeonMember& member : dungeon.members)
        sum += member.points;
    return sum;
}

bool completed(const World& world, const TeamDungeon& dungeon) {
    return pointsOf(dungeon) >= rules(world)["goal"].toInt64();
}

// The last second counts as expired: with `lifeHours` at 2, a dungeon opened at 1000 has expired
// once `now` is 8200.
bool expired(const World& world, const TeamDungeon& dungeon) {
    return world.now >= dungeon.openedAt + rules(world)["lifeHours"].toInt64() * 3600;
}

DungeonMember* memberOf(TeamDungeon& dungeon, int memberId) {
    const auto found = std::ranges::find(dungeon.members, memberId, &DungeonMember::memberId);
    return found == dungeon.members.end() ? nullptr : &*found;
}

// The order of the tests matters. A member of a completed dungeon gets `Claimable` before expiry
// is looked at, so the reward can still be fetched after the time is up. For one who never joined,
// a completed dungeon is `Failed`, as an expired one is.
TeamFbStatus statusOf(const World& world, TeamDungeon& dungeon, int memberId) {
    const DungeonMember* member = memberOf(dungeon, memberId);
    if (member && member->claimed)
        return TeamFbStatus::Claimed;
    if (member && completed(world, dungeon))
        return TeamFbStatus::Claimable;
    if (expired(world, dungeon) || completed(world, dungeon))
        return TeamFbStatus::Failed;
    return member && member->busyUntil > world.now ? TeamFbStatus::Challenging : TeamFbStatus::Open;
}

/// The dungeons that the player sees: those still open, and those that he joined.
std::vector<TeamDungeon*> listed(Player player) {
    World& world = player.world();
    std::vector<TeamDungeon*> shown;
    for (TeamDungeon& dungeon : player.zoneState<TeamDungeons>().dungeons) {
        const bool open = !expired(world, dungeon) && !completed(world, dungeon);
        if (open || memberOf(dungeon, player.id()))
            shown.push_back(&dungeon);
    }
    return shown;
}

/// A member's place by the power brought, from 1; 0 for one who never joined.
int rankOf(const TeamDungeon& dungeon, int memberId) {
    // A copy is sorted, because the stored order settles ties: the sort is stable, so points of
    // 50, 80 and 50 give the ranks 2, 1 and 3.
    std::vector<DungeonMember> members = dungeon.members;
    std::ranges::stable_sort(members, std::ranges::greater(), &DungeonMember::points);
    const auto found = std::ranges::find(members, memberId, &DungeonMember::memberId);
    return found == members.end() ? 0 : static_cast<int>(found - members.begin()) + 1;
}

// Rounds down and stops at 100: 333 of 1000 gives 33, and 1500 of 1000 gives 100. An empty `whole`
// gives 0 instead of a division by zero.
int percentOf(std::int64_t part, std::int64_t whole) {
    return whole <= 0 ? 0 : static_cast<int>(std::min<std::int64_t>(100, part * 100 / whole));
}

/// The player's fields of a dungeon, as `invite` and `attend` reply them.
Value standingFields(Player player, TeamDungeon& dungeon) {
    World& world = player.world();
    const DungeonMember* member = memberOf(dungeon, player.id());
    return {{"teamStatus", statusOf(world, dungeon, player.id())},
            {"schedule", percentOf(pointsOf(dungeon), rules(world)["goal"].toInt64())},
            {"rank", rankOf(dungeon, player.id())},
            {"contribution", member ? percentOf(member->points, pointsOf(dungeon)) : 0}};
}

Value rowOf(Player player, TeamDungeon& dungeon) {
    const Value standing = standingFields(player, dungeon);
    const Player opener(player.world(), dungeon.openerId);
    const LocalTime opened(dungeon.openedAt);
    return Value::row(dungeon.teamId, dungeon.fbId, standing["teamStatus"],
                      opened.getDateStr() + ' ' + opened.getTimeStr(), standing["schedule"], dungeon.openerId,
                      opener.account().nickname, standing["contribution"], standing["rank"]);
}

/// The team's fighters: those of the line-up screen that the player still has, or else his five strongest.
std::vector<const OwnedCard*> teamCards(Player player, int index) {
    const std::vector<const OwnedCard*> cards = teamCardsOf(player, index);
    return cards.empty() ? defenceOf(player) : cards;
}

/// A join of one team: its power goes to the dungeon, and the team is away for a while.
void join(Player player, TeamDungeon& dungeon, const std::vector<const OwnedCard*>& team, int index = 1) {
    DungeonMember* member = memberOf(dungeon, player.id());
    if (!member)
        member = &dungeon.members.emplace_back(DungeonMember{.memberId = player.id()});
    // Power adds up over repeated joins: 300 points and a team of 200 make 500 in the same entry.
    // The busy time and the team are those of the latest join.
    member->points += combatOf(player.world().data, team);
    member->busyUntil = player.world().now + rules(player.world())["joinSeconds"].toInt64();
    member->team = index;
}

/// Every dungeon of the table is open in the zone: one that ended is opened anew, by one of the town.
void openDungeons(Player player) {
    World& world = player.world();
    TeamDungeons& zone = player.zoneState<TeamDungeons>();
    // An ended dungeon is kept for `kKeptDays` beyond its lifetime, during which its members can
    // still claim. With 24 hours of life and 2 kept days, it would go 72 hours after its opening.
    std::erase_if(zone.dungeons, [&](const TeamDungeon& dungeon) {
        const std::int64_t hours = rules(world)["lifeHours"].toInt64() + TeamDungeons::kKeptDays * 24;
        return world.now >= dungeon.openedAt + hours * 3600;
    });
    const std::vector<int> town = townsfolkOf(world, player.account().zone);
    int next = 0;
    for (const TeamFbRow& row : world.data.TeamFbData) {
        const bool open = std::ranges::any_of(zone.dungeons, [&](const TeamDungeon& dungeon) {
            return dungeon.fbId == row.sysId && !expired(world, dungeon) && !completed(world, dungeon);
        });
        if (open)
            continue;
        // Residents take turns as openers: with two of them and three dungeons to open, the first
        // also opens the third. In an empty town the player himself is the opener, and the modulo
        // by zero is not reached.
        const Player opener(world, town.empty() ? player.id() : town[next++ % town.size()]);
        TeamDungeon& dungeon = zone.dungeons.emplace_back(TeamDungeon{.teamId = world.books.nextId("teamDungeon"),
                                                                      .fbId = row.sysId,
                                                                      .openerId = opener.id(),
                                                                      .openedAt = world.now});
        join(opener, dungeon, defenceOf(opener));
        // `join` has just marked the opener as away. Without this reset, a player who is the
        // opener himself would be `Challenging`, and `attend` would refuse him.
        memberOf(dungeon, opener.id())->busyUntil = 0;
    }
}

// Paid joins count in `today` too, so the result can be negative: 3 free joins and 5 made give -2,
// which `main` shows as 0.
int freeJoins(Player player) {
    return rules(player.world())["freeJoins"].toInt() - player.state<DungeonJoins>().today;
}

Value main(Request& request) {
    const Player player = request.player();
    // This has to precede `listed`, whose pointers could dangle once dungeons are added or erased.
    openDungeons(player);
    Value rows = Value::array();
    for (TeamDungeon* dungeon : listed(player))
        rows.push(rowOf(player, *dungeon));
    return {{"freeAttendNum", std::max(0, freeJoins(player))}, {"teams", rows}};
}

// Searches only what `listed` shows the player, so an ended dungeon that he never joined is
// refused just like an unknown id. The reference leads into the zone's state, so changes made
// through it last.
TeamDungeon& named(Request& request) {
    const Player player = request.player();
    const int teamId = request.number("teamId", 1);
    for (TeamDungeon* dungeon : listed(player)) {
        if (dungeon->teamId == teamId)
            return *dungeon;
    }
    refuse("这个副本已经结束了");
}

Value attend(Request& request) {
    const Player player = request.player();
    TeamDungeon& dungeon = named(request);
    const int index = request.number("cardTeamIndex", 1, kTeams);
    require(statusOf(request, dungeon, player.id()) == TeamFbStatus::Open, "现在不能挑战这个副本");
    // A team that is away elsewhere blocks the join, even if that other dungeon has expired
    // meanwhile. The chosen dungeon is exempt because `Open` already means that he is not busy
    // there.
    for (TeamDungeon* other : listed(player)) {
        const DungeonMember* member = memberOf(*other, player.id());
        require(!member || member->busyUntil <= request.now || other == &dungeon, "你的队伍正在另一个副本中");
    }
    // Payment comes before the count and the join, so that neither has changed if `payMoney`
    // throws.
    if (freeJoins(player) <= 0)
        player.payMoney(rules(request)["joinPrice"].toInt64());
    ++player.state<DungeonJoins>().today;
    join(player, dungeon, teamCards(player, index), index);

    Value reply = standingFields(player, dungeon);
    reply.set("money", player.account().money);
    reply.merge(teamStatuses(player));
    return reply;
}

/// One of the town who has not joined yet answers the call with his strongest.
Value invite(Request& request) {
    const Player player = request.player();
    TeamDungeon& dungeon = named(request);
    // One call brings in one resident at most, the first in the town's order who is not a member.
    // In a failed dungeon, or when everyone has joined, the reply gives the standing unchanged.
    if (statusOf(request, dungeon, player.id()) != TeamFbStatus::Failed) {
        for (int resident : townsfolkOf(request, player.account().zone)) {
            if (resident != player.id() && !memberOf(dungeon, resident)) {
                const Player helper(request, resident);
                join(helper, dungeon, defenceOf(helper));
                break;
            }
        }
    }
    return standingFields(player, dungeon);
}

Value contribution(Request& request) {
    TeamDungeon& dungeon = named(request);
    std::vector<DungeonMember> members = dungeon.members;
    std::ranges::stable_sort(members, std::ranges::greater(), &DungeonMember::points);
    Value rows = Value::array();
    for (const DungeonMember& member : members) {
        const Player who(request, member.memberId);
        // Shares are rounded down, so they may not sum to 100: three equal members show 33 each.
        rows.push(Value::row(member.memberId, who.account().nickname, percentOf(member.points, pointsOf(dungeon))));
    }
    return {{"contributions", rows}};
}

/// The challenge reward, and for the first three places the ranking reward as well.
Value award(Request& request) {
    const Player player = request.player();
    TeamDungeon& dungeon = named(request);
    // `Claimable` implies membership. Hence the rank below is at least 1, not the 0 that would
    // pass the test for ranked places, and `memberOf` does not give null.
    require(statusOf(request, dungeon, player.id()) == TeamFbStatus::Claimable, "现在还不能领取奖励");
    const TeamFbRow& row = request.data.TeamFbData.at(dungeon.fbId);
    Reward reward;
    reward.props = Reward::counts(row.commonAward);
    if (rankOf(dungeon, player.id()) <= rules(request)["rankedPlaces"].toInt()) {
        for (const auto& [prop, count] : Reward::counts(row.rankingAward))
            reward.props[prop] += count;
    }
    memberOf(dungeon, player.id())->claimed = true;
    return {{"retProps", player.totals(player.grant(reward))["props"]}};
}

} // namespace

void addTeamFbModule(Modules& modules) {
    modules.on(NetModule::teamfb::main, main);
    modules.on(NetModule::teamfb::attend, attend);
    modules.on(NetModule::teamfb::invite, invite);
    modules.on(NetModule::teamfb::contribution, contribution);
    modules.on(NetModule::teamfb::award, award);
}

} // namespace qm::server
