/*
 * Decides whether a request to set a team needs the server, and stores the team once it is
 * accepted. The filter answers at once if the team is unchanged or not idle, and lets other
 * requests pass. The reply brings at most a combat value, so index, leader and cards are read from
 * the request again.
 */
#include "game/nethandle/LineupNetHandle.h"

#include "game/data/card/CardMainInfo.h"

namespace qm {

namespace NetModule::lineup {

/// The server may tell the team's new combat power.
struct SetReply {
    std::optional<int> combat;

    static SetReply read(const Value& data) { return {.combat = data.maybe<int>("combat")}; }
};

} // namespace NetModule::lineup

namespace {

struct SetRequest {
    int index = 0;
    int leader = 0;
    std::string cardIds;

    void fields(auto& field) { field("index", index)("leader", leader)("cardIds", cardIds); }
};

} // namespace

std::optional<Reply> LineupNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    if (action != NetModule::lineup::set)
        return std::nullopt;
    const LineupInfo& lineup = *cardMainInfo().LineupInfo;
    const auto [index, leader, cardIds] = fields.as<SetRequest>();
    // The has check must come first, as the team is read only if it exists; a missing team counts
    // as changed. The cards are compared as text, so the same cards in another order are a change
    // too.
    const bool unchanged =
        lineup.teams.has(index) && lineup.teams[index].cardIds == cardIds && lineup.teams[index].leader == leader;
    if (unchanged || lineup.getStatus(index) != TeamStatus::Idle)
        return Reply({action.module, action.back}, "1", fields);
    return std::nullopt;
}

void LineupNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    const auto* set = reply.as(NetModule::lineup::set_back);
    if (!set)
        return;
    LineupInfo& lineup = *cardMainInfo().LineupInfo;
    const auto [index, leader, cardIds] = reply.request().as<SetRequest>();
    const std::optional<int> combat = set->combat;
    // The old team is reset before the new one is parsed into the same index. The server's combat
    // value is written last, so that parsing cannot overwrite it, and only if that index now holds
    // a team.
    lineup.resetTeamCardInfo(index);
    lineup.parseTeamWithIndex(cardIds, leader, index);
    if (combat && lineup.teams.has(index))
        lineup.teams[index].combat = *combat;
}

} // namespace qm
