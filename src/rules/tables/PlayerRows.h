#pragma once

#include "util/Numbers.h"

#include <string>

namespace qm {

/// One level of the player's career.
struct PlayerLevelRow {
    int sysId = 0;
    Amount expNeed = 0;
    int levelUpRevert = 0; ///< The energy given on leaving this level.
    int staminaLimit = 0;
    int cardLevelLimit = 0;
    int memberLimit = 0; ///< The members of all three teams together.
    int friendLimit = 0;
    int ap = 0; ///< Ladder challenges a day.
    int energyBuyNum = 0;
    int ladderChallengeBuyNum = 0;
    int shakeChallengeBuyNum = 0;
    std::string levelremark;
    std::string systemopen;

    static constexpr auto table = "tbl_b_player_level";
    void columns(auto& column) {
        column("sysId", sysId)("expNeed", expNeed)("levelUpRevert", levelUpRevert)("staminaLimit", staminaLimit);
        column("cardLevelLimit", cardLevelLimit)("memberLimit", memberLimit)("friendLimit", friendLimit)("ap", ap);
        column("energyBuyNum", energyBuyNum)("ladderChallengeBuyNum", ladderChallengeBuyNum);
        column("shakeChallengeBuyNum", shakeChallengeBuyNum)("levelremark", levelremark)("systemopen", systemopen);
    }
};

/// One VIP level, from 0. Its allowances add to those of the player's level.
struct VipRow {
    int sysId = 0;
    Amount gold = 0; ///< The VIP exp at which the level is reached.
    std::string describe;
    int skillPlus = 0;
    int ap = 0;
    int energyBuyNum = 0;
    int goldHand = 0;
    int ladderChallengeBuyNum = 0;
    int shakeChallengeBuyNum = 0;
    int sectionBuy = 0;

    static constexpr auto table = "tbl_b_vip";
    void columns(auto& column) {
        column("sysId", sysId)("gold", gold)("describe", describe)("skillPlus", skillPlus)("ap", ap);
        column("energyBuyNum", energyBuyNum)("goldHand", goldHand)("ladderChallengeBuyNum", ladderChallengeBuyNum);
        column("shakeChallengeBuyNum", shakeChallengeBuyNum)("sectionBuy", sectionBuy);
    }
};

/// The player level at which a system opens.
struct SystemOpenRow {
    int sysId = 0;
    int level = 0;
    std::string name;
    std::string pic;

    static constexpr auto table = "tbl_b_systems_open";
    void columns(auto& column) { column("sysId", sysId)("level", level)("name", name)("pic", pic); }
};

/// A step of the tutorial.
struct NewerRow {
    int sysId = 0;
    int isOnly = 0;  ///< The mask mode of the overlay.
    int usedNet = 0; ///< Not 0: its end uploads the progress. 1: the next step waits for a reply too.
    int usedEnd = 0; ///< 0: a tap on the highlight ends it. Otherwise the feature does.
    int nextId = 0;
    int saveNewerIndex = 0;
    std::string clickHandle; ///< The step shown after a tap on the highlight.
    std::string chatVal;
    std::string chatPos;
    std::string headPos;
    int headFlip = 0;
    std::string areaRect;
    std::string newerCode;
    std::string highLightPos;

    static constexpr auto table = "tbl_b_newer";
    void columns(auto& column) {
        column("sysId", sysId)("isOnly", isOnly)("usedNet", usedNet)("usedEnd", usedEnd)("nextId", nextId);
        column("saveNewerIndex", saveNewerIndex)("clickHandle", clickHandle)("chatVal", chatVal)("chatPos", chatPos);
        column("headPos", headPos)("headFlip", headFlip)("areaRect", areaRect)("newerCode", newerCode);
        column("highLightPos", highLightPos);
    }
};

/// A gift that a player may wish from friends.
struct UnlockConditionRow {
    int sysId = 0;
    int propsId = 0;
    int num = 0;
    int playerLevel = 0;

    static constexpr auto table = "tbl_b_unlock_condition";
    void columns(auto& column) { column("sysId", sysId)("propsId", propsId)("num", num)("playerLevel", playerLevel); }
};

/// The price of the n-th use of the gold hand on one day.
struct GoldHandRow {
    int sysId = 0;
    Amount money = 0;

    static constexpr auto table = "tbl_b_gold_hand";
    void columns(auto& column) { column("sysId", sysId)("money", money); }
};

} // namespace qm
