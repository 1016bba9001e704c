/*
 * Fills the caller's StaticData with hand-written rows, so that a test of the rules needs no
 * database file. The rows lean on each other by number: card 211 has a row of its own in
 * BrokenData, whose toCardId leads to 212, and the equipment rows name other equipment in
 * `material`. A number that changes in one table has to change wherever another row names it.
 * Fields that a row leaves out keep the defaults of its type.
 */
#pragma once

#include "rules/tables/StaticData.h"

namespace qm {

/// A few static rows with round numbers, for tests of the card, level and bag rules.
///
/// Hero 211 advances to 212; hero 21 starts at two stars. Equipment 1 and 2 are plain, 3 is made of ten fragments,
/// 4 of 1 + 1, 5 of 4 + 1, and 6 and 7 of each other.
inline void putSampleTables(StaticData& data) {
    // `type` becomes 1 for 211 and 2 for 212, and both carry the same cardMark, so the two rows
    // differ in nothing but sysId and type.
    for (const int id : {211, 212}) {
        data.CardData.put({.sysId = id,
                           .name = "陆远",
                           .type = id - 210,
                           .star = 1,
                           .cardMark = "211,212",
                           .roleClassify = 1,
                           .power = 10,
                           .intellectual = 5,
                           .agility = 3,
                           .powerChange = 2,
                           .intellectualChange = 0.55,
                           .health = 100,
                           .attack = 20.5,
                           .fragPrice = 50});
    }
    data.CardData.put({.sysId = 21, .type = 1, .star = 2, .cardMark = "21", .roleClassify = 1});
    // 212 needs a row too, but it leaves toCardId at its default, so the chain from 211 ends
    // there.
    data.BrokenData.put({.sysId = 211, .slaveCard = {{1, 1, 2, 3, 4, 5}}, .skill = {{1, 2, 3, 4}}, .toCardId = 212});
    data.BrokenData.put({.sysId = 212, .slaveCard = {{6, 6, 6, 6, 6, 6}}});
    // Star 3, for example, gives starNeedNum 30, starNeedGold 3000 and maxLv 30.
    for (int star = 1; star <= 5; ++star) {
        data.CardTypeData.put(
            {.sysId = star, .starNeedNum = star * 10, .starNeedGold = star * 1000, .maxLv = star * 10});
    }
    // totalExp is the sum of needExp over the levels below: level 1 has 0 and level 4 has 3 * 100
    // = 300. The formula holds only while each level needs the same 100.
    for (int level = 1; level <= 10; ++level) {
        data.CardLevelData.put({.sysId = level, .needExp = 100, .totalExp = (level - 1) * 100});
    }
    // Level 3 gives expNeed 140, cardLevelLimit 6 and memberLimit 15. Even level 4 allows cards
    // only 8 levels, which is less than the lowest maxLv above, 10.
    for (int level = 1; level <= 4; ++level) {
        data.PlayerLevelData.put({.sysId = level,
                                  .expNeed = 80 + level * 20,
                                  .levelUpRevert = level,
                                  .staminaLimit = 50 + level,
                                  .cardLevelLimit = level * 2,
                                  .memberLimit = level * 5});
    }
    data.EnchantData.put({.sysId = 1, .needEnergy = "10,20,30", .needGold = 5});
    // The 7 in addTypeRrowth has no partner in addType, while the 1 stands in both.
    data.EquipmentData.put({.sysId = 1,
                            .rank = 1,
                            .level = 1,
                            .price = 100,
                            .addType = "1,5",
                            .addTypeRrowth = "1,2;7,9",
                            .energyNum = "10"});
    // Three entries, one of them with a fraction, and a growth of "0", which is no pair at all.
    data.EquipmentData.put({.sysId = 2, .rank = 1, .level = 1, .addType = "2,10;5,1.75;99,1", .addTypeRrowth = "0"});
    data.EquipmentData.put(
        {.sysId = 3, .level = 5, .price = 1000, .material = "0", .needNum = 10, .needGold = 1000, .energyNum = "2,25"});
    // Equipment 1 is listed twice with a count of 1, not once with a count of 2, so code that adds
    // up materials meets the same number in two entries.
    data.EquipmentData.put({.sysId = 4, .level = 1, .price = 300, .material = "1,1;1,1", .needGold = 300});
    // Broken down fully, this takes three of equipment 1: two inside equipment 4 and one beside
    // it.
    data.EquipmentData.put({.sysId = 5, .level = 9, .material = "4,1;1,1"});
    // 6 and 7 form a ring, so a walk down the materials ends here only if it notices where it has
    // been.
    data.EquipmentData.put({.sysId = 6, .material = "7,1"});
    data.EquipmentData.put({.sysId = 7, .material = "6,1"});
}

} // namespace qm
