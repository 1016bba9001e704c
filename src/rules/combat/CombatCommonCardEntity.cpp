/*
 * Fills a view record's table rows from its `cardId`, which must be set first.
 */
#include "rules/combat/CombatCommonCardEntity.h"

#include "rules/tables/StaticData.h"

namespace qm {

void CombatCommonCardEntity::loadRows(const StaticData& db) {
    cardData = &db.CardData.at(cardId);
    flyEffect = db.EffectData.find(cardData->flyegg);
    hitEffect = db.EffectData.find(cardData->hiteffect);
}

} // namespace qm
