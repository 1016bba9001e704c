/*
 * Turns exp into levels and keeps the stock of skill points. The stock is a count plus the time
 * its next point is due, and callers pass the present time in. Regenerate before spending, since
 * spending neither adds due points nor checks that one is left.
 */
#include "rules/PlayerRules.h"

#include "rules/tables/StaticData.h"

#include <algorithm>

namespace qm {

PlayerClimb climbPlayerLevels(const StaticData& data, int level, Amount exp) {
    const auto& levels = data.PlayerLevelData;
    if (!levels.find(level + 1)) {
        return {level, 0, 0};
    }
    PlayerClimb climb{level, exp, 0};
    const PlayerLevelRow* current = levels.find(level);
    // Needing a row for the next level stops the climb at the top of the table.
    while (current && levels.find(climb.level + 1) && climb.exp >= current->expNeed) {
        climb.exp -= current->expNeed;
        climb.energyRefund += current->levelUpRevert;
        current = levels.find(++climb.level);
    }
    return climb;
}

int skillPointCap(const StaticData& data, int vipLevel) {
    constexpr int kBaseCap = 10;
    return kBaseCap + data.VipData.orBlank(vipLevel).skillPlus;
}

SkillPoints regenerateSkillPoints(SkillPoints points, int cap, std::int64_t now) {
    if (points.skillNum >= cap) {
        return {cap, points.skillTime};
    }
    // With a point due at 300 and now at 1000, 700 / 600 + 1 = 2 points are gained and the next is
    // due at 1500.
    const std::int64_t gained = now > points.skillTime ? (now - points.skillTime) / kSecondsPerSkillPoint + 1 : 0;
    if (points.skillNum + gained > cap) {
        return {cap, now};
    }
    return {std::max(points.skillNum + static_cast<int>(gained), 0),
            std::min(points.skillTime, now + kSecondsPerSkillPoint) + gained * kSecondsPerSkillPoint};
}

SkillPoints spendSkillPoint(SkillPoints points, int cap, std::int64_t now) {
    return {points.skillNum - 1, points.skillNum >= cap ? now + kSecondsPerSkillPoint : points.skillTime};
}

Amount skillPointPrice(const StaticData& data, int purchasesMade) {
    Amount price = 0;
    for (const SkillBuyRow& row : data.SkillBuyData) {
        price = row.money;
        // Rows are taken in table order; once purchases outrun them, the last price stays.
        if (row.num > purchasesMade)
            break;
    }
    return price;
}

} // namespace qm
