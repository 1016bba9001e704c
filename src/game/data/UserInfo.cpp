/*
 * Keeps the account's level, VIP and skill point values in step with the static rows they depend
 * on. `init` copies the plain fields first, since the row lookups and the skill point refresh work
 * from them. Later exp goes through `addExp`, which stores it and lets `refreshLevelData` do the
 * climbing.
 */
#include "game/data/UserInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SystemManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/data/NewerInfo.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/task/TaskMainInfo.h"
#include "platform/core/Value.h"
#include "rules/PlayerRules.h"
#include "util/LocalTime.h"
#include "util/Log.h"

#include <cmath>

namespace qm {

void UserInfo::init(const Value& account) {
    account.readInto(*this);
    // The reply's `picTag` is a list whose second number is the portrait; a shorter list leaves
    // the old one. That is why `fields` omits it.
    if (const std::vector<int> portrait = splitInts(account["picTag"].toString()); portrait.size() >= 2) {
        picTag = portrait[1];
    }
    isNew = account["isNew"].toInt() == 1;
    NewerInfo->init(account["newer"].toString());
    PlayerLevel = &staticData().PlayerLevelData.orBlank(level);
    refreshVipData(vipLevel);
    skillTime = toAmount(std::floor(account["skillTime"].toDouble()));
    refreshSkillPoints();
}

void UserInfo::refreshVipData(int vip) {
    if (const VipRow* row = staticData().VipData.find(vip)) {
        vipLevel = vip;
        VipLevelInfo = row;
    }
}

void UserInfo::refreshLevelData() {
    cclog(this, "exp %d", exp);
    const int oldLevel = level;
    const PlayerClimb climb = climbPlayerLevels(staticData(), level, exp);
    // Stored before the exchange check below, because `hasOpenTran` reads the level from the
    // root's account. Comparing it with `oldLevel` starts the resource tasks just on the climb
    // that opens the exchange.
    level = climb.level;
    exp = climb.exp;
    if (level > oldLevel) {
        PlayerLevel = &staticData().PlayerLevelData.at(level);
        energyLimit = PlayerLevel->staminaLimit;
        energy += climb.energyRefund;
        taskMainInfo().add_newTaskInfo(oldLevel, level);
        // The exchange opens the resource sections with it.
        if (!SystemManager::isOpenSyetem(GameSystem::Exchange, oldLevel).open && player().hasOpenTran())
            taskMainInfo().initResourcesTask();
    }
    cclog(this, "level %d", level);
}

void UserInfo::addExp(Amount gained) {
    exp += gained;
    refreshLevelData();
}

void UserInfo::refreshSkillPoints() {
    const SkillPoints points =
        regenerateSkillPoints({skillNum, skillTime}, skillPointCap(staticData(), vipLevel), nowSeconds());
    // Both values go back together, as the due time belongs to the new count.
    skillNum = points.skillNum;
    skillTime = points.skillTime;
}

UserInfo& userInfo() {
    return *player().UserInfo;
}

void settleMoney(std::string_view item, std::int64_t balance) {
    // The difference must be taken before the balance is overwritten: going from 100 to 80 records
    // -20.
    VemoraAnalyse::fun_Instance().purchase(item, balance - userInfo().money);
    userInfo().money = balance;
}

} // namespace qm
