#pragma once

#include "game/data/Record.h"
#include "rules/tables/PlayerRows.h"
#include "rules/tables/Table.h"

#include <cstdint>
#include <string>

namespace qm {

class Value;

/// The player's account, owned by the player-data root. It has no clock: the heads-up bar and the skill panel count
/// energy and skill points forward. A static row that is missing reads as blank, never as null.
class UserInfo {
public:
    int memberId = 1;
    int picTag = 10011; ///< The portrait.
    int leaderCard = 0;
    std::string nickname;
    bool isNew = false; ///< Has no role yet.
    int vipLevel = 2;
    Amount vipExp = 0;
    int level = 1;
    Amount exp = 0; ///< Within the level.
    int energy = 45;
    int energyLimit = 50;
    int energyTime = 3600;  ///< The seconds until the next point.
    int energyResetNum = 1; ///< The purchases made today.
    Amount gold = 0;        ///< Coins.
    Amount money = 0;       ///< The premium currency.
    int friendPoint = 0;
    int companyId = 0;
    std::string company;
    int skillNum = 0;
    std::int64_t skillTime = 0; ///< When the next skill point is due, in seconds since 1970.
    int skillBuy = 0;           ///< The purchases made today.

    const PlayerLevelRow* PlayerLevel = &kBlankRow<PlayerLevelRow>;
    const VipRow* VipLevelInfo = &kBlankRow<VipRow>;
    Record<class NewerInfo> NewerInfo;

    /// Reads the `account` record of the login reply.
    void init(const Value& account);

    int dailyEnergyPurchases() const { return VipLevelInfo->energyBuyNum + PlayerLevel->energyBuyNum; }

    /// Does nothing for a level that has no row.
    void refreshVipData(int level);
    /// Turns surplus exp into levels, with their energy and their tasks.
    void refreshLevelData();
    void addExp(Amount gained);
    /// With no reply: adds the skill points that have come due, and drops those above the cap.
    void refreshSkillPoints();

    /// The members that the `account` record holds as they are.
    void fields(auto& field) {
        field("memberId", memberId)("nickname", nickname)("vipLevel", vipLevel)("vipExp", vipExp)("level", level);
        field("exp", exp)("energy", energy)("energyLimit", energyLimit)("energyTime", energyTime);
        field("energyResetNum", energyResetNum)("gold", gold)("money", money)("friendPoint", friendPoint);
        field("companyId", companyId)("skillNum", skillNum)("skillBuy", skillBuy);
    }
};

/// That of the player-data root.
UserInfo& userInfo();

/// Takes the premium balance of a reply: records the change as a purchase of `item`, then stores the balance.
void settleMoney(std::string_view item, std::int64_t balance);

} // namespace qm
