#pragma once

#include "rules/TeamFbRules.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Value;

/// One item of a dungeon's reward: a prop's name and its count.
struct TeamFbAward {
    std::string name;
    int count = 0;
};

/// One team dungeon, from its row of the `main` reply and its static row.
struct TeamFbListItemInfo {
    int teamId = 0;
    int fbId = 0;
    TeamFbStatus teamStatus = TeamFbStatus::None;
    std::string openTime;
    int schedule = 0;
    int openerId = 0;
    std::string openerNickname;
    /// The player's share, in percent, and place in the ranking.
    int contribution = 0;
    int rank = 0;

    /// Of the static row; empty when there is none.
    std::string fbName;
    std::string fbIntro;
    /// At most two items each: what every challenger gets, and what the first places get.
    std::vector<TeamFbAward> commonAward;
    std::vector<TeamFbAward> rankingAward;

    void fields(auto& field) {
        field("teamId", teamId)("teamStatus", teamStatus)("schedule", schedule)("contribution", contribution);
        field("rank", rank);
    }

    /// Throws `ValueError` for a row that is short or holds no numbers where they belong.
    static TeamFbListItemInfo read(const Value& row);
    /// Takes each of `rank`, `contribution`, `schedule` and `teamStatus` that the fields hold.
    void refresh_Info(const Value& fields);
};

/// The first two items of a reward text "prop id,count;prop id,count". A prop without a row ends the list with a log
/// line that names the reward (`what`), and so does a third pair.
std::vector<TeamFbAward> readTeamFbAwards(const std::string& pairs, const char* what);

/// A member of a dungeon's contribution ranking.
struct TeamFbContribution {
    int memberId = 0;
    std::string nickname;
    int contribution = 0;
};

struct TeamFbMainInfo {
    /// Free joins left; below 0 once joins go on after them.
    int freeAttendNum = 0;
    /// In reply order. A dungeon is named by its position, from 1.
    std::vector<TeamFbListItemInfo> teams;

    void fields(auto& field) { field("freeAttendNum", freeAttendNum)("teams", teams); }

    static TeamFbMainInfo read(const Value& reply);
    /// The row of a team id, or null.
    TeamFbListItemInfo* find_Info(int teamId);
    /// The position, from 1, of a team id; 0 for none.
    int positionOf(int teamId) const;
};

/// The team dungeons, as the server last sent them. The player-data root owns it.
struct TeamFbInfo {
    TeamFbMainInfo teamFbMainInfo;
    /// By a dungeon's position: its members in ranking order.
    std::map<int, std::vector<TeamFbContribution>> contributeRank;

    void fields(auto& field) { field("teamFbMainInfo", teamFbMainInfo); }

    void insert_ContributeRank(int position, std::vector<TeamFbContribution> rows) {
        contributeRank[position] = std::move(rows);
    }
};

} // namespace qm
