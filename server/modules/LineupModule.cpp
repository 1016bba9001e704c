/*
 * Checks one of a player's numbered teams and stores it, then answers with the combat value worked
 * out from the stored team.
 */
#include "rules/LineupRules.h"
#include "server/core/Modules.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Teams.h"

#include <set>

namespace qm::server {
namespace {

constexpr std::size_t kMostPositions = 15;

Value setTeam(Request& request) {
    const Player player = request.player();
    const int index = request.number("index", 1, kTeams);
    require(isTeamOpen(index, player.levelRow().memberLimit), "这支队伍还没有开启");
    const Teams::Team team{request.number("leader"), request.numberList("cardIds", LineupSlotCode::empty)};
    require(team.entries.size() <= kMostPositions);
    std::set<int> heroes;
    for (const int entry : team.entries) {
        // Entries below zero are no cards and pass unchecked. They count towards the list's length
        // but not towards the level's hero limit.
        if (entry >= 0)
            require(heroes.insert(player.cards().byId(entry).id).second, "同一位英雄不能重复上阵");
    }
    require(std::ssize(heroes) <= player.levelRow().memberLimit, "上阵人数超过了上限");
    // A leader of 0 stands for none.
    require(team.leader == 0 || heroes.contains(team.leader), "队长必须在队伍里");
    // Must be stored first, as `teamCardsOf` looks the team up by its index.
    player.state<Teams>().byIndex[index] = team;
    return {{"combat", combatOf(player.world().data, teamCardsOf(player, index))}};
}

} // namespace

void addLineupModule(Modules& modules) {
    modules.on(NetModule::lineup::set, setTeam);
}

} // namespace qm::server
