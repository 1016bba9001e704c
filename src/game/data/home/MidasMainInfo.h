#pragma once

#include "rules/GoldHandRules.h"

#include <utility>
#include <vector>

namespace qm {

/// The player's counters of the gold hand, which turns premium money into coins. They change only at the login and
/// with each use, so a new VIP level shows from the next of these.
struct MidasMainInfo {
    int canUseNum = 0;
    int maxNum = 0;
    int useNum = 0;
    /// The price of the next use, and an estimate of its coins.
    Amount costMoney = 0;
    Amount getGold = 0;
    /// The uses that are left at that price, with their sums.
    int ContinuousTime = 0;
    Amount costContinuousMoney = 0;
    Amount getContinuousGold = 0;
    /// The results that the popup has not played yet.
    std::vector<GoldHandResult> resultData;

    void init(int usesLeft) { updata_Info(usesLeft, {}); }
    /// With no reply: the results to play, which the popup has then played.
    std::vector<GoldHandResult> takeResults() { return std::exchange(resultData, {}); }
    void updata_Info(int usesLeft, std::vector<GoldHandResult> results);

    void fields(auto& field) {
        field("canUseNum", canUseNum)("maxNum", maxNum)("useNum", useNum)("costMoney", costMoney)("getGold", getGold);
        field("ContinuousTime", ContinuousTime)("costContinuousMoney", costContinuousMoney);
        field("getContinuousGold", getContinuousGold)("resultData", resultData);
    }
};

} // namespace qm
