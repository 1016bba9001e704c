#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Timers.h"
#include "rules/LineupRules.h"
#include "util/Numbered.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class CardInfo;
class CardMainInfo;
class Value;

/// The player's three teams, owned by the card collection. Unless told otherwise, a team number other than 2 or 3
/// stands for team 1.
class LineupInfo : public Owner {
public:
    struct Team {
        int leader = 0;
        /// Card ids and slot codes as a comma list; absent for a team that was never set up.
        std::optional<std::string> cardIds;
        int combat = 0;
        /// The seconds for which it stays busy.
        int remainTime = 0;
        TeamStatus istatus = TeamStatus::Locked;

        /// All but the clock.
        void fields(auto& field) { field("leader", leader)("cardIds", cardIds)("combat", combat)("istatus", istatus); }
    };

    struct Entry {
        int id = 0;
        const CardInfo* card = nullptr; ///< Null for a slot code, and for a card that the player does not own.
    };

    Numbered<Team, kTeams> teams;
    /// The team last chosen in a team picker.
    std::optional<int> currentIndex;
    /// With no reply: a team picker keeps the team chosen.
    void chooseTeam(int team) { currentIndex = team; }
    /// The member limit of the player's level when the teams were last set up.
    int combatPlayerNum = 2;

    /// Team 1 is always open: until the teams are set up from a record, it stands idle with every position empty.
    explicit LineupInfo(CardMainInfo& cards);

    /// Sets up all teams from `currentIndex`, `leader1`, `cardIds1`, `combat1`, `remainTime1`, `istatus2` and their
    /// like, and starts the countdown.
    void init(const Value& record);

    /// With no reply: marks the listed cards as standing in that team, as the team editor does for the team that it
    /// shows, and a reply that stores a team does for its cards.
    std::vector<Entry> parseTeam(std::string_view cardIds, int leader, int team);
    /// Stores and marks a team. Does nothing for a number that names no team.
    void parseTeamWithIndex(const std::string& cardIds, int leader, int team);
    /// Takes the team's mark off its cards.
    void resetTeamCardInfo(int team);
    /// With no reply: the team editor's mark on a card while the player works on a team, that team or 0 for none. Only
    /// the server's acceptance of a team changes what is stored.
    void markCard(int cardId, int team);

    TeamStatus getStatus(int team) const { return teamOrFirst(team).istatus; }
    /// Takes `remainTime1`, `istatus1` and their like.
    void setStatus(const Value& record);
    std::string convStatus(int team) const;
    int convRemainTime(int team) const { return teamOrFirst(team).remainTime; }
    int getCombat(int team) const { return teamOrFirst(team).combat; }
    /// Absent for a team that was never set up, and for a number that names no team.
    std::optional<std::vector<Entry>> getTeamCard(int team) const;
    /// Tells at which level the team opens or, for team 1, takes more members. Empty when no level does.
    std::string getLockInfo(int team) const;

    /// Opens the team that the member limit of the player's level has just reached.
    void updatePlayerNum();
    /// Counts the busy times down by the wall clock, until all are 0.
    void startTimer();

    void fields(auto& field) {
        field("teams", teams)("currentIndex", currentIndex)("combatPlayerNum", combatPlayerNum);
    }

private:
    const Team& teamOrFirst(int team) const { return teams[teams.has(team) ? team : 1]; }
    std::vector<Entry> entriesOf(std::string_view cardIds) const;
    void countDown();

    CardMainInfo& cards_;
    TimerId timer_ = TimerId::None;
    std::int64_t countedAt_ = 0;
};

} // namespace qm
