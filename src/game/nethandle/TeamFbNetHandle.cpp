/*
 * Reads the server's replies about team dungeons and writes them into the player's data. Each
 * struct turns one shape of reply into typed values; `fun_ResponseHandle` then finds out which
 * shape has come and stores it in the dungeon list, the balance, the line-up or the bag. A reply
 * about one dungeon is matched to its row by the team id in the request, as the structs read no id
 * from the reply.
 */
#include "game/nethandle/TeamFbNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/teamfb/TeamFbInfo.h"
#include "rules/BagRows.h"
#include "rules/LineupRules.h"

namespace qm {

namespace NetModule::teamfb {

/// A dungeon's fields as a reply about it gives them, each of them optional.
struct StandingReply {
    Value fields;

    static StandingReply read(const Value& reply) {
        Value fields = Value::object();
        for (const char* name : {"rank", "contribution", "schedule", "teamStatus"}) {
            // A field that the reply leaves out stays out of the object, so it can be told from
            // one sent as zero.
            if (const std::optional<int> number = reply.maybe<int>(name))
                fields.set(name, *number);
        }
        return {std::move(fields)};
    }
};

/// A join: the new balance, the dungeon's fields and the states of the three teams.
struct AttendReply {
    Amount money = 0;
    StandingReply standing;
    Value teams;

    static AttendReply read(const Value& reply) {
        Value teams = Value::object();
        for (int team = 1; team <= kTeams; ++team) {
            for (const std::string name : {"remainTime", "istatus"}) {
                // Teams count from 1, so the first team's fields are `remainTime1` and `istatus1`.
                // Each of them is required.
                const std::string field = name + std::to_string(team);
                teams.set(field, reply.require<int>(field));
            }
        }
        return {reply.require<Amount>("money"), StandingReply::read(reply), std::move(teams)};
    }
};

struct ContributionReply {
    std::vector<TeamFbContribution> rows;

    static ContributionReply read(const Value& reply) {
        ContributionReply read;
        // A row's values are read by position, 1 to 3, and not by name.
        for (const Value& row : reply.requireList("contributions").items())
            read.rows.push_back({row.require<int>(1), row.require<std::string>(2), row.require<int>(3)});
        return read;
    }
};

struct AwardReply {
    std::vector<PropStack> props;

    static AwardReply read(const Value& reply) { return {PropStack::fromRows(reply["retProps"])}; }
};

} // namespace NetModule::teamfb

void TeamFbNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    TeamFbInfo& info = *player().TeamFbInfo;
    TeamFbMainInfo& main = info.teamFbMainInfo;
    const int teamId = reply.request().maybe<int>("teamId").value_or(0);
    // May be null, which the branches test. The main reply replaces the whole list, so this
    // pointer must not be used after that assignment.
    TeamFbListItemInfo* row = main.find_Info(teamId);
    if (const auto* sent = reply.as(NetModule::teamfb::main_back)) {
        main = *sent;
    } else if (auto* joined = reply.as(NetModule::teamfb::attend_back)) {
        userInfo().money = joined->money;
        // `AttendReply` reads no count of free joins, so the stored one is lowered here.
        --main.freeAttendNum;
        cardMainInfo().LineupInfo->setStatus(joined->teams);
        if (row)
            row->refresh_Info(joined->standing.fields);
    } else if (const auto* standing = reply.as(NetModule::teamfb::invite_back)) {
        if (row)
            row->refresh_Info(standing->fields);
    } else if (auto* ranking = reply.as(NetModule::teamfb::contribution_back)) {
        // Position 0 means the team has no place in the list, and its ranking is dropped.
        if (const int position = main.positionOf(teamId))
            info.insert_ContributeRank(position, std::move(ranking->rows));
    } else if (auto* award = reply.as(NetModule::teamfb::award_back)) {
        bagMainInfo().initNewProps(award->props);
        if (row)
            row->teamStatus = TeamFbStatus::Claimed;
    }
}

} // namespace qm
