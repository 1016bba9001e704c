/*
 * Rebuilds the gold hand's counters from the uses left, the VIP row and the player's level, and
 * replaces the results still to be played.
 */
#include "game/data/home/MidasMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"

#include <algorithm>
#include <utility>

namespace qm {

void MidasMainInfo::updata_Info(int usesLeft, std::vector<GoldHandResult> results) {
    const UserInfo& user = userInfo();
    canUseNum = usesLeft;
    maxNum = staticData().VipData.orBlank(user.vipLevel).goldHand;
    // A limit of 10 with 7 left makes 3 used, so the price below is that of the 4th use; more uses
    // left than the limit allows count as none used.
    useNum = std::max(0, maxNum - canUseNum);
    costMoney = goldHandPrice(staticData(), useNum + 1);
    getGold = goldHandCoins(user.level, useNum - 1);

    const GoldHandRun run = goldHandRun(staticData(), user.level, useNum, canUseNum);
    ContinuousTime = run.uses;
    costContinuousMoney = run.money;
    getContinuousGold = run.gold;
    resultData = std::move(results);
}

} // namespace qm
