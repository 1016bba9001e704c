/*
 * Takes a campaign battle from the server's reply to the player's data. `CombatReadyReply::read`
 * decodes and checks both sides first and throws on a bad one, so `parsePVECombatCard` receives
 * complete line-ups and can store them with the new balances. The story lines of a section are
 * looked up separately, from the static table and the player's saved settings.
 */
#include "game/data/battle/PVECombatMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/UserConfigManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <map>

namespace qm {
namespace {

CombatLineup readLineup(const Value& rows) {
    CombatLineup lineup;
    for (const Value& row : rows.items())
        lineup.push_back(CombatPVECardEntity::init(row));
    // An empty side is refused before `verifyLineup` sees it.
    if (lineup.empty())
        throw LineupError("a side of the battle has no cards");
    verifyLineup(lineup, staticData());
    return lineup;
}

std::vector<CombatLineup> readWaves(const Value& entries) {
    // The map puts the waves in order whatever order the reply has; if a number comes twice, the
    // later entry replaces the earlier.
    std::map<int, CombatLineup> byNumber;
    for (const Value& entry : entries.items())
        byNumber[entry.require<int>(1)] = readLineup(entry.column(2));
    // The keys are distinct, so starting at 1 and ending at the count proves that there is no gap.
    // Waves 1, 2 and 4 end at 4 with a count of 3 and are refused. Emptiness is tested first,
    // because `begin()` and `rbegin()` can't be read then.
    if (byNumber.empty() || byNumber.begin()->first != 1 || byNumber.rbegin()->first != std::ssize(byNumber))
        throw LineupError("the waves of the battle are not numbered from 1 without a gap");
    std::vector<CombatLineup> waves;
    waves.reserve(byNumber.size());
    for (auto& [number, wave] : byNumber)
        waves.push_back(std::move(wave));
    return waves;
}

} // namespace

CombatReadyReply CombatReadyReply::read(const Value& reply) {
    return {.id = reply.require<std::int64_t>("id"),
            .playerCardList = readLineup(reply["playerCardList"]),
            .npcCardList = readWaves(reply["npcCardList"]),
            .energy = reply.require<int>("energy"),
            .energyTime = reply.require<int>("energyTime"),
            .gold = reply["gold"].get<Amount>()};
}

// Has to run before a reward is added, since it copies whatever the user record holds at the
// moment. In a derived object the assignment touches these four fields and leaves the rest.
void OldUserInfo::cacheOldUserInfo() {
    const UserInfo& user = userInfo();
    *this = {user.level, user.energy, user.energyLimit, user.PlayerLevel->cardLevelLimit};
}

void PVECombatMainInfo::parsePVECombatCard(const CombatReadyReply& reply, int memberId) {
    selfEntities = reply.playerCardList;
    rivalEntites = reply.npcCardList;
    playerSectionId = reply.id;
    UserInfo& user = userInfo();
    user.energy = reply.energy;
    user.energyTime = reply.energyTime;
    // Needs both a hired card and a balance in the reply; otherwise the player's gold stays as it
    // is.
    if (memberId != 0 && reply.gold)
        user.gold = *reply.gold;
}

std::vector<const DramaRow*> PVECombatMainInfo::calcDramaData(const SectionRow& section) {
    const std::vector<int>& seen = UserConfigManager::fun_Instance().Data.taskDramaPro;
    if (std::ranges::find(seen, section.sysId) != seen.end())
        return {};
    std::vector<const DramaRow*> lines;
    for (const DramaRow& line : staticData().DramaData) {
        // The pointers lead into the static table, so the caller owns none of the rows.
        if (line.sectionId == section.sysId)
            lines.push_back(&line);
    }
    return lines;
}

PVECombatMainInfo& combatMainInfo() {
    return *player().combatMainInfo;
}

} // namespace qm
