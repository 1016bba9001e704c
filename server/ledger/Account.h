#pragma once

#include "util/Numbers.h"

#include <cstdint>
#include <string>

namespace qm::server {

/// A player's own figures in one zone. Change balances, exp and energy through `Player`, which checks them.
struct Account {
    int memberId = 0;
    std::string zone;
    /// Empty until the role is created.
    std::string nickname;
    /// 1 for a man, 2 for a woman.
    int gender = 1;
    /// The grade and the portrait's number, joined by a comma.
    std::string picTag;
    /// The owned card that stands for the player among others.
    int leader = 0;
    std::string sign;
    int level = 1;
    Amount exp = 0;
    int vipLevel = 0;
    Amount vipExp = 0;
    Amount gold = 0;
    Amount money = 0;
    int friendPoint = 0;
    int energy = 0;
    /// The second at which the next point of energy is due.
    std::int64_t energyDue = 0;
    /// Purchases of energy today.
    int energyResetNum = 0;
    int skillNum = 0;
    /// The second at which the next skill point is due.
    std::int64_t skillTime = 0;
    /// Purchases of skill points today.
    int skillBuy = 0;
    int companyId = 0;
    /// The tutorial's progress list.
    std::string newer;
    /// In days since 1970.
    int createdOn = 0;
    std::int64_t lastLogin = 0;

    static constexpr auto kind = "account";
    void fields(auto& field) {
        field("memberId", memberId)("zone", zone)("nickname", nickname)("gender", gender)("picTag", picTag);
        field("leader", leader)("sign", sign)("level", level)("exp", exp)("vipLevel", vipLevel)("vipExp", vipExp);
        field("gold", gold)("money", money)("friendPoint", friendPoint)("energy", energy)("energyDue", energyDue);
        field("energyResetNum", energyResetNum)("skillNum", skillNum)("skillTime", skillTime)("skillBuy", skillBuy);
        field("companyId", companyId)("newer", newer)("createdOn", createdOn)("lastLogin", lastLogin);
    }
    void newDay() { energyResetNum = skillBuy = 0; }
};

} // namespace qm::server
