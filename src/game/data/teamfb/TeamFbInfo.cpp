/*
 * Reads the team dungeons from the server's reply, adds names and rewards from the static data,
 * and finds a dungeon by its team id. `TeamFbMainInfo::read` builds the list row by row, and
 * `refresh_Info` later changes single fields of an entry in place. List order matters, because
 * `positionOf` derives a dungeon's number from it.
 */
#include "game/data/teamfb/TeamFbInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "platform/core/Value.h"
#include "util/Log.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr std::size_t kShownAwards = 2;

} // namespace

std::vector<TeamFbAward> readTeamFbAwards(const std::string& pairs, bool ranking) {
    std::vector<TeamFbAward> awards;
    for (const std::string& pair : split(pairs, ";")) {
        if (awards.size() == kShownAwards) {
            cclog(nullptr, "奖励内容超过两个创建失败");
            continue;
        }
        const std::vector<std::string> parts = split(pair, ",");
        const PropsRow* prop = parts.empty() ? nullptr : staticData().PropsData.find(toint(parts[0]));
        // An unknown prop ends the reading, but awards found before it are kept.
        if (!prop) {
            cclog(nullptr, ranking ? "排名道具ID不存在" : "挑战道具ID不存在");
            break;
        }
        // A pair without a count gets 0: "7,5;8" gives counts 5 and 0 if both props exist.
        awards.push_back({prop->name, parts.size() > 1 ? toint(parts[1]) : 0});
    }
    return awards;
}

TeamFbListItemInfo TeamFbListItemInfo::read(const Value& row) {
    // Columns are read by position, counted from 1, so this order must match that of the row.
    TeamFbListItemInfo item{.teamId = row.require<int>(1),
                            .fbId = row.require<int>(2),
                            .teamStatus = static_cast<TeamFbStatus>(row.require<int>(3)),
                            .openTime = row.require<std::string>(4),
                            .schedule = row.require<int>(5),
                            .openerId = row.require<int>(6),
                            .openerNickname = row.require<std::string>(7),
                            .contribution = row.require<int>(8),
                            .rank = row.require<int>(9)};
    // Without a static row the dungeon is still listed, with empty texts and awards.
    if (const TeamFbRow* fb = staticData().TeamFbData.find(item.fbId)) {
        item.fbName = fb->name;
        item.fbIntro = fb->present + "\n" + fb->award;
        item.commonAward = readTeamFbAwards(fb->commonAward, false);
        item.rankingAward = readTeamFbAwards(fb->rankingAward, true);
    }
    return item;
}

void TeamFbListItemInfo::refresh_Info(const Value& fields) {
    // A field that is absent keeps its present value, so a partial update does not reset the
    // others.
    rank = fields.maybe<int>("rank").value_or(rank);
    contribution = fields.maybe<int>("contribution").value_or(contribution);
    schedule = fields.maybe<int>("schedule").value_or(schedule);
    if (const std::optional<int> status = fields.maybe<int>("teamStatus"))
        teamStatus = static_cast<TeamFbStatus>(*status);
}

TeamFbMainInfo TeamFbMainInfo::read(const Value& reply) {
    TeamFbMainInfo info{reply.require<int>("freeAttendNum")};
    for (const Value& row : reply.requireList("teams").items())
        info.teams.push_back(TeamFbListItemInfo::read(row));
    return info;
}

TeamFbListItemInfo* TeamFbMainInfo::find_Info(int teamId) {
    const auto found = std::ranges::find(teams, teamId, &TeamFbListItemInfo::teamId);
    // Points into `teams`, so it must not be kept across a change to that list.
    return found == teams.end() ? nullptr : &*found;
}

int TeamFbMainInfo::positionOf(int teamId) const {
    const auto found = std::ranges::find(teams, teamId, &TeamFbListItemInfo::teamId);
    // The first entry has index 0 and position 1, which leaves 0 free to mean that the id is not
    // listed.
    return found == teams.end() ? 0 : static_cast<int>(found - teams.begin()) + 1;
}

} // namespace qm
