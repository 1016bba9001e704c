/*
 * Reads a player's stored teams and puts them into the numbered fields that the client gets.
 * `teamsRecord` starts from `teamStatuses` and adds line-up and combat power, the latter from
 * `teamCardsOf`. Whether a team is away is not stored with the teams: it is worked out from the
 * zone's dungeons and the world's clock at each call.
 */
#include "server/ledger/Teams.h"

#include "rules/LineupRules.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Player.h"
#include "server/ledger/TeamDungeons.h"
#include "util/Text.h"

#include <algorithm>
#include <string>

namespace qm::server {
namespace {

/// The seconds for which each team is still away in a team dungeon.
std::map<int, std::int64_t> awayTimes(Player player) {
    // Holds an entry only for a team that is away. If one team is in two dungeons, the longer wait
    // counts: at second 1000, joins that end at 1300 and 1600 give 600.
    std::map<int, std::int64_t> away;
    for (const TeamDungeon& dungeon : player.zoneState<TeamDungeons>().dungeons) {
        for (const DungeonMember& member : dungeon.members) {
            if (member.memberId == player.id() && member.busyUntil > player.world().now)
                away[member.team] = std::max(away[member.team], member.busyUntil - player.world().now);
        }
    }
    return away;
}

std::string numbered(const char* name, int team) {
    return name + std::to_string(team);
}

} // namespace

std::vector<const OwnedCard*> teamCardsOf(Player player, int index) {
    // The pointers lead into the player's own cards, so use them before a card is removed. A team
    // never set up gives an empty list.
    std::vector<const OwnedCard*> cards;
    const auto& teams = player.state<Teams>().byIndex;
    if (const auto team = teams.find(index); team != teams.end()) {
        for (int entry : team->second.entries) {
            // Entries that match no owned card are passed over, be they slot codes or cards since
            // lost, so the list can be shorter than the team's entries.
            if (const auto card = player.cards().owned.find(entry); card != player.cards().owned.end())
                cards.push_back(&card->second);
        }
    }
    return cards;
}

Value teamStatuses(Player player) {
    const std::map<int, std::int64_t> away = awayTimes(player);
    const int memberLimit = player.levelRow().memberLimit;
    Value statuses = Value::object();
    for (int team = 1; team <= kTeams; ++team) {
        const auto left = away.find(team);
        const std::int64_t seconds = left == away.end() ? 0 : left->second;
        statuses.set(numbered("remainTime", team), seconds);
        // Locked comes before the dungeon: a team that the level does not open shows as locked
        // even with seconds left.
        statuses.set(numbered("istatus", team), !isTeamOpen(team, memberLimit) ? TeamStatus::Locked
                                                : seconds > 0                  ? TeamStatus::InDungeon
                                                                               : TeamStatus::Idle);
    }
    return statuses;
}

Value teamsRecord(Player player) {
    Value record = teamStatuses(player);
    record.set("currentIndex", 1);
    const auto& stored = player.state<Teams>().byIndex;
    for (int team = 1; team <= kTeams; ++team) {
        const auto found = stored.find(team);
        const Teams::Team shown = found != stored.end()
                                      ? found->second
                                      : Teams::Team{.entries = std::vector<int>(kTeamPositions, LineupSlotCode::empty)};
        record.set(numbered("leader", team), shown.leader);
        record.set(numbered("cardIds", team), join(shown.entries));
        record.set(numbered("combat", team), combatOf(player.world().data, teamCardsOf(player, team)));
    }
    return record;
}

} // namespace qm::server
