#pragma once

#include "platform/core/Run.h"
#include "rules/combat/CombatCard.h"
#include "rules/combat/CombatCommonCardEntity.h"
#include "rules/combat/CombatPVECardEntity.h"

#include <memory>
#include <vector>

namespace qm {

/// Turns line-up records into combat cards, and those into view records. It numbers the cards that come without an id:
/// the client's instance counts on from one battle to the next; a server makes one for each fight.
class CombatCardHelp : public Singleton<CombatCardHelp> {
public:
    /// Starts the numbering again, at each loading.
    void init() { idIndex_ = 1; }

    /// The record must have passed `verifyLineup`. The card's side and place are left to the caller.
    std::unique_ptr<CombatCard> convertCard(const CombatPVECardEntity& record, const StaticData& db,
                                            CombatIdGenerator& generator, const Dice& random);
    /// The records come in the reverse order of the cards.
    static std::vector<CombatCommonCardEntity> convertCardToCommon(const CombatCards& cards, const StaticData& db);

    /// Without a row, a skill that does nothing and an effect that never lands.
    static CombatSkillParam getSkillParam(int skillId, int level, const StaticData& db);
    static CombatSkillEffect getSkillEffect(int buffId, int level, const StaticData& db);
    static CombatFightParam getFightParam(const CombatCardParam& raw, int level, int star);

    /// The ticks from the start of an attack to its effect, for an animation that takes `time` over `frames` frames
    /// and strikes at `keyFrame`.
    static int keyTime(double time, double frames, double keyFrame);

private:
    FighterId getIdIndex() { return idIndex_++; }

    FighterId idIndex_ = 1;
};

} // namespace qm
