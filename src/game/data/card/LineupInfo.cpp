/*
 * Tracks which cards stand in which team, what each team is doing and how long it stays busy. A
 * record sets up the teams, and every stored list also writes the team number and leader flag onto
 * the cards in the collection, so the two views must be changed together. A repeating timer lowers
 * the busy times by elapsed clock time. When the player's member limit grows, `updatePlayerNum`
 * compares it with the remembered one and opens the team that it reaches.
 */
#include "game/data/card/LineupInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "platform/core/Value.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Format.h"
#include "util/LocalTime.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double kCountdownInterval = 0.5;

// Team fields carry the number in their name: "leader" and 2 read `leader2`.
const Value& teamField(const Value& record, const char* name, int team) {
    return record[name + std::to_string(team)];
}

} // namespace

LineupInfo::LineupInfo(CardMainInfo& cards) : cards_(cards) {
    Team& first = teams[1];
    first.istatus = TeamStatus::Idle;
    first.cardIds = join(std::vector<int>(kTeamPositions, LineupSlotCode::empty));
}

void LineupInfo::init(const Value& record) {
    currentIndex = record["currentIndex"].get<int>();
    for (int number = 1; number <= kTeams; ++number) {
        Team& team = teams[number];
        team.leader = teamField(record, "leader", number).toInt();
        team.combat = teamField(record, "combat", number).toInt();
        teamField(record, "remainTime", number).readInto(team.remainTime);
        // The status of team 1 is not taken from the record, since that team is always open; for
        // the others Locked is the fallback.
        team.istatus = number == 1 ? TeamStatus::Idle : teamField(record, "istatus", number).as(TeamStatus::Locked);
        // Clearing the list first leaves a locked team without one, so `getTeamCard` gives nothing
        // for it.
        team.cardIds.reset();
        if (team.istatus != TeamStatus::Locked) {
            parseTeamWithIndex(teamField(record, "cardIds", number).toString(), team.leader, number);
        }
    }
    // This is the limit that `updatePlayerNum` later measures growth against.
    combatPlayerNum = userInfo().PlayerLevel->memberLimit;
    startTimer();
}

// Marks only the cards in the new list. A card dropped from the team keeps its old mark unless
// `resetTeamCardInfo` runs first, while the old list is still stored. Ids that match no owned card
// get no mark but stay in the result.
std::vector<LineupInfo::Entry> LineupInfo::parseTeam(std::string_view cardIds, int leader, int team) {
    std::vector<Entry> entries = entriesOf(cardIds);
    for (const Entry& entry : entries) {
        if (CardInfo* card = cards_.findCard(entry.id)) {
            card->teamIndex = team;
            card->isLeader = entry.id == leader;
        }
    }
    return entries;
}

void LineupInfo::parseTeamWithIndex(const std::string& cardIds, int leader, int team) {
    if (teams.has(team)) {
        parseTeam(cardIds, leader, team);
        teams[team].leader = leader;
        teams[team].cardIds = cardIds;
    }
}

void LineupInfo::resetTeamCardInfo(int team) {
    for (const Entry& entry : getTeamCard(team).value_or(std::vector<Entry>())) {
        markCard(entry.id, 0);
    }
}

// Leaves `isLeader` as it was; only `parseTeam` sets that.
void LineupInfo::markCard(int cardId, int team) {
    if (CardInfo* card = cards_.findCard(cardId))
        card->teamIndex = team;
}

void LineupInfo::setStatus(const Value& record) {
    for (int number = 1; number <= kTeams; ++number) {
        teamField(record, "remainTime", number).readInto(teams[number].remainTime);
        teamField(record, "istatus", number).readInto(teams[number].istatus);
    }
}

std::string LineupInfo::convStatus(int team) const {
    switch (getStatus(team)) {
    case TeamStatus::Locked:
        return zq::text("lineup.status.locked");
    case TeamStatus::InDungeon:
        return zq::text("lineup.status.in_dungeon");
    case TeamStatus::Sweeping:
        return zq::text("lineup.status.sweeping");
    case TeamStatus::Escorting:
        return zq::text("lineup.status.escorting");
    default:
        return zq::text("lineup.status.idle");
    }
}

std::optional<std::vector<LineupInfo::Entry>> LineupInfo::getTeamCard(int team) const {
    if (!teams.has(team) || !teams[team].cardIds) {
        return std::nullopt;
    }
    return entriesOf(*teams[team].cardIds);
}

std::string LineupInfo::getLockInfo(int team) const {
    if (!teams.has(team)) {
        return "";
    }
    // The lookup starts from the members already available: the current limit for team 1, one full
    // team for team 2, two full teams for team 3.
    const int members = team == 1 ? combatPlayerNum : (team - 1) * kTeamPositions;
    const PlayerLevelRow* level = staticData().getPlayerLevelInfoByMemberLimit(members);
    if (!level) {
        return "";
    }
    if (team == 1) {
        return formatText("%d%s%d%s", level->sysId, zq::text("team.change.playerlocked1"), level->memberLimit,
                          zq::text("team.change.playerlocked2"));
    }
    return formatText("%d%s%d", level->sysId, zq::text("team.change.teamlocked"), team);
}

// Does nothing unless the limit has grown. Team 2 opens at two full teams' worth of members, team
// 3 at three.
void LineupInfo::updatePlayerNum() {
    const int limit = userInfo().PlayerLevel->memberLimit;
    if (limit <= combatPlayerNum) {
        return;
    }
    for (int number = 2; number <= kTeams; ++number) {
        if (Team& team = teams[number]; limit == number * kTeamPositions) {
            team.istatus = TeamStatus::Idle;
            // Storing an absent list as an empty one makes `getTeamCard` give a value for the team
            // from now on.
            parseTeamWithIndex(team.cardIds.value_or(""), team.leader, number);
        }
    }
    // Comes last, as the test at the top needs the old limit.
    combatPlayerNum = limit;
}

void LineupInfo::startTimer() {
    Timers& timers = Timers::fun_Instance();
    if (!timers.isRunning(timer_)) {
        // Counting starts now, so time that passed while no timer ran is not taken off.
        countedAt_ = nowSeconds();
        timer_ = timers.every(*this, kCountdownInterval, [this](double) { countDown(); });
    }
}

std::vector<LineupInfo::Entry> LineupInfo::entriesOf(std::string_view cardIds) const {
    std::vector<Entry> entries;
    for (const int id : splitInts(cardIds)) {
        entries.push_back({id, cards_.getCardById(id)});
    }
    return entries;
}

// Runs twice a second but acts only once a whole second has passed. Relying on the clock rather
// than on ticks also covers long gaps: if 90 seconds went by, a team with 60 left ends at 0, not
// at -30.
void LineupInfo::countDown() {
    const std::int64_t passed = nowSeconds() - countedAt_;
    if (passed < 1) {
        return;
    }
    countedAt_ += passed;
    for (Team& team : teams) {
        team.remainTime = static_cast<int>(std::max<std::int64_t>(team.remainTime - passed, 0));
    }
    if (std::ranges::count(teams, 0, &Team::remainTime) == kTeams) {
        // Once stopped, only `startTimer` sets new busy times running down again.
        Timers::fun_Instance().cancel(timer_);
    }
}

} // namespace qm
