#include "server/core/Modules.h"
#include "server/ledger/Company.h"
#include "server/ledger/Ladder.h"

#include <algorithm>

namespace qm::server {
namespace {

enum class RankType { Ladder = 1, Encounter = 2 };

int boardSize(const World& world) {
    return world.settings("ladder")["boardSize"].toInt();
}

/// [id, memberId, companyName, signature, line-up rows] of the player on a place of the ladder's board, whose id is
/// the place.
Value detailRow(World& world, int place, int memberId) {
    const Player player(world, memberId);
    return Value::row(place, memberId, companyNameOf(player), player.account().sign, lineupRows(defenceOf(player)));
}

Value ladder(Request& request) {
    const Player player = request.player();
    const LadderBoard& board = player.zoneState<LadderBoard>();
    Value rows = Value::array();
    const int places = std::min(boardSize(request), static_cast<int>(board.members.size()));
    for (int place = 1; place <= places; ++place) {
        const Player listed(request, board.memberAt(place));
        rows.push(Value::row(place, place, listed.account().nickname, listed.id(),
                             combatOf(request.data, defenceOf(listed))));
    }
    Value reply{{"playerRank", board.rankOf(player.id())},
                {"playerCombat", combatOf(request.data, defenceOf(player))},
                {"rankList", rows.dump()}};
    if (places > 0)
        reply.set("friendPlayer", detailRow(request, 1, board.memberAt(1)));
    return reply;
}

/// Nobody has won an encounter yet: the encounter mode is not open on this server.
Value shake(Request&) {
    return {{"playerWin", 0}, {"playerRank", 0}, {"rankList", "[]"}};
}

Value detail(Request& request) {
    const Player player = request.player();
    const int place = request.integer("id", 1, boardSize(request));
    require(request.integer("rankType") == static_cast<int>(RankType::Ladder), "排行榜发生变化，请重新刷新");
    const int memberId = player.zoneState<LadderBoard>().memberAt(place);
    require(memberId != 0, "排行榜发生变化，请重新刷新");
    return {{"friendPlayer", detailRow(request, place, memberId)}};
}

} // namespace

void addRankingModule(Modules& modules) {
    modules.on(NetModule::ranking::ladder, ladder);
    modules.on(NetModule::ranking::shake, shake);
    modules.on(NetModule::ranking::detail, detail);
}

} // namespace qm::server
