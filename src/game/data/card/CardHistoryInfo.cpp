/*
 * Looks up the static row behind a card book entry and derives the combat figures that can be
 * shown for it.
 */
#include "game/data/card/CardHistoryInfo.h"

#include "frame/managers/NativeDbManager.h"

#include <cmath>

namespace qm {

CardHistoryInfo& CardHistoryInfo::parse() {
    cardInfo = &staticData().CardData.orBlank(id);
    image = cardInfo->image;
    name = cardInfo->name;
    return *this;
}

CardHistoryInfo::Detail CardHistoryInfo::GetCardDetialEntity() const {
    const CardRow& row = *cardInfo;
    // With hp 100, def 10, sundeArmor 5, atk 20 and spd 1.5 this gives 100 + 150 + 96 = 346.
    const double battlePoint = std::floor(row.hp + (row.def + row.sundeArmor) * 10 + row.atk * 3.2 * row.spd);
    return {cardInfo, row.atk, row.def, row.hp, row.spd, battlePoint};
}

} // namespace qm
