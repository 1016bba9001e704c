/*
 * Answers the two ranking boards of a player's zone, the ladder and the one for encounters won.
 * Each list reply carries the top rows as JSON text, the player's own rank, and the full detail of
 * the first place; the detail of another place is asked for separately. Places count from 1 and
 * also serve as row ids, so a detail request names a place and not a member.
 */
#include "rules/RankingRules.h"
#include "server/core/Modules.h"
#include "server/ledger/Company.h"
#include "server/ledger/Encounters.h"
#include "server/ledger/Ladder.h"

#include <algorithm>

namespace qm::server {
namespace {

int boardSize(const World& world) {
    return world.settings("ladder")["boardSize"].toInt();
}

/// [id, memberId, companyName, signature, line-up rows] of the player on a place of a board, whose id is the place:
/// on the ladder with his defence, on the encounter's board with the team that answers his rivals there.
Value detailRow(World& world, RankType type, int place, int memberId) {
    const Player player(world, memberId);
    const std::vector<const OwnedCard*> team = type == RankType::Ladder ? defenceOf(player) : answeringTeam(player);
    return Value::row(place, memberId, companyNameOf(player), player.account().sign, lineupRows(team));
}

Value ladder(Request& request) {
    const Player player = request.player();
    const LadderBoard& board = player.zoneState<LadderBoard>();
    Value rows = Value::array();
    // The shorter of the setting and the board: a size of 50 with 12 members lists 12 places.
    const int places = std::min(boardSize(request), static_cast<int>(board.members.size()));
    for (int place = 1; place <= places; ++place) {
        const Player listed(request, board.memberAt(place));
        rows.push(Value::row(place, place, listed.account().nickname, listed.id(),
                             combatOf(request.data, defenceOf(listed))));
    }
    Value reply{{"playerRank", board.rankOf(player.id())},
                {"playerCombat", combatOf(request.data, defenceOf(player))},
                {"rankList", rows.dump()}};
    // An empty board has no first place, so the key is then left out.
    if (places > 0)
        reply.set("friendPlayer", detailRow(request, RankType::Ladder, 1, board.memberAt(1)));
    return reply;
}

/// The top `boardSize` by encounters won. The player's own place counts all who won, and is 0 until his first win.
Value shake(Request& request) {
    const Player player = request.player();
    const std::vector<int> members = encounterBoard(request, player.account().zone);
    Value rows = Value::array();
    const int places = std::min(boardSize(request), static_cast<int>(members.size()));
    for (int place = 1; place <= places; ++place) {
        // The vector counts from 0 and places from 1.
        const Player listed(request, members[place - 1]);
        rows.push(Value::row(place, place, listed.account().nickname, listed.id(), listed.state<Encounters>().wins));
    }
    const auto own = std::ranges::find(members, player.id());
    // Turns an index into a place, so index 0 is rank 1. The search covers the whole board: index
    // 70 gives rank 71 even when the list shows 50 rows.
    const int playerRank = own == members.end() ? 0 : static_cast<int>(own - members.begin()) + 1;
    Value reply{{"playerWin", player.state<Encounters>().wins}, {"playerRank", playerRank}, {"rankList", rows.dump()}};
    if (!members.empty())
        reply.set("friendPlayer", detailRow(request, RankType::Shake, 1, members.front()));
    return reply;
}

Value detail(Request& request) {
    const Player player = request.player();
    const int place = request.number("id", 1, boardSize(request));
    // The range of 1 to 2 is checked before the cast, so no other number becomes a rank type.
    const auto type = static_cast<RankType>(request.number("rankType", 1, 2));
    // Stands for nobody on that place. The encounter board leaves it at 0 when it is shorter than
    // the place asked for.
    int memberId = 0;
    if (type == RankType::Ladder) {
        memberId = player.zoneState<LadderBoard>().memberAt(place);
    } else if (const std::vector<int> members = encounterBoard(request, player.account().zone);
               place <= std::ssize(members)) {
        memberId = members[place - 1];
    }
    // The board is read afresh, so a place the client saw earlier may have a different holder by
    // now, who is then the one shown, or no holder, which is refused here.
    require(memberId != 0, "排行榜发生变化，请重新刷新");
    return {{"friendPlayer", detailRow(request, type, place, memberId)}};
}

} // namespace

void addRankingModule(Modules& modules) {
    modules.on(NetModule::ranking::ladder, ladder);
    modules.on(NetModule::ranking::shake, shake);
    modules.on(NetModule::ranking::detail, detail);
}

} // namespace qm::server
