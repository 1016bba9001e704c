/*
 * Measures what a battle gave each card by comparing the server's new level and exp with the card
 * still held in the collection, then stores the new values there.
 */
#include "game/data/battle/CombatCardLevelupInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/card/CardMainInfo.h"

namespace qm {

CombatCardLevelupInfo::CombatCardLevelupInfo(const CardExpRow& after, const CardRecord& before)
    : CardExpRow(after), addLevel(after.level - before.level), addExp(after.exp - before.exp) {
    cardEntity.init2(before).parse();
    oldProgress = percentOf(static_cast<double>(before.exp), static_cast<double>(cardEntity.needExp));
    // `addExp` starts as the plain difference and gains the need of each level passed. From level
    // 3 with 50 exp to level 5 with 20, where levels 3 and 4 need 100 and 200: 20 - 50 + 100 + 200
    // = 270.
    for (const CardLevelRow& row : staticData().CardLevelData) {
        if (row.sysId >= before.level && row.sysId < level)
            addExp += row.needExp;
        if (row.sysId == level)
            curProgress = percentOf(static_cast<double>(exp), static_cast<double>(row.needExp));
    }
}

std::vector<CombatCardLevelupInfo> applyCardExps(const std::vector<CardExpRow>& rows) {
    std::vector<CombatCardLevelupInfo> gains;
    for (const CardExpRow& row : rows) {
        if (const CardInfo* card = cardMainInfo().getCardById(row.id))
            gains.emplace_back(row, *card);
    }
    // Must follow the loop, which reads the old values from the same collection.
    cardMainInfo().refreshCardExp(rows);
    return gains;
}

} // namespace qm
