#pragma once

#include "rules/combat/CombatPVECardEntity.h"
#include "util/Numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct DramaRow;
struct SectionRow;

/// The fields of the request that starts a campaign battle.
struct CombatReadyRequest {
    int sectionId = 0;
    int memberId = 0;        ///< The owner of the hired card; 0 for none.
    std::string positions{}; ///< The ids of the player's cards, joined by commas.

    void fields(auto& field) { field("sectionId", sectionId)("memberId", memberId)("positions", positions); }
};

/// The battle that the server has prepared.
struct CombatReadyReply {
    std::int64_t id = 0;
    CombatLineup playerCardList;
    std::vector<CombatLineup> npcCardList; ///< The waves, in order.
    int energy = 0;
    int energyTime = 0;
    std::optional<Amount> gold; ///< The balance after hiring a card.

    /// Throws `ValueError` or `LineupError` unless every wave of it can be fought.
    static CombatReadyReply read(const Value& reply);
};

/// The player's values before a reward, against which the result screens show a level-up.
struct OldUserInfo {
    int oldLevel = 0;
    int oldEnergy = 0;
    int oldEnergyLimit = 0;
    int oldCardLevelLimit = 0;

    void cacheOldUserInfo();
};

/// The campaign battle that is being fought, or was fought last. The player-data root owns it.
class PVECombatMainInfo : public OldUserInfo {
public:
    std::int64_t playerSectionId = 0; ///< The battle's id, which goes back with the result.
    std::optional<CombatReadyRequest> curCombatReadySendData;
    CombatLineup selfEntities;
    std::vector<CombatLineup> rivalEntites; ///< The waves, in order.

    /// Replaces the line-ups and takes over the balances; that of the coins only when a card was hired.
    void parsePVECombatCard(const CombatReadyReply& reply, int memberId);
    void cacheCombatReadyData(CombatReadyRequest request) { curCombatReadySendData = std::move(request); }

    /// The story of a section, in the order of its ids; none once the player has seen it.
    static std::vector<const DramaRow*> calcDramaData(const SectionRow& section);
};

/// That of the player-data root.
PVECombatMainInfo& combatMainInfo();

} // namespace qm
