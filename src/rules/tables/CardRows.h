#pragma once

#include "platform/core/Geometry.h"
#include "util/Numbered.h"
#include "util/Numbers.h"

#include <string>

namespace qm {

inline constexpr int kEquipSlots = 6;
inline constexpr int kCardSkills = 4;
inline constexpr int kTopStar = 5;

/// One form of a hero or monster. A hero has one row for each grade.
struct CardRow {
    int sysId = 0;
    std::string name;
    int image = 0;          ///< Names the portrait and the figure.
    int type = 0;           ///< The grade, 1 to 5; picks the frame.
    int star = 0;           ///< The stars with which the hero is recruited.
    std::string cardMark;   ///< The ids of all forms of the hero, the first form first.
    int roleClassify = 0;   ///< 1 for a hero that can be owned.
    std::string coordinate; ///< Where the face lies in the portrait.
    int jobId = 0;
    int basicAttr = 0; ///< The number of the class icon.
    int sex = 0;
    std::string background; ///< The story.
    double power = 0;
    double intellectual = 0;
    double agility = 0;
    double powerChange = 0;
    double intellectualChange = 0;
    double agilityChange = 0;
    double health = 0;
    double attack = 0;
    double magicPower = 0;
    double defense = 0;
    double spellResistance = 0;
    double physicalCrit = 0;
    double magicCritical = 0;
    double healthRegen = 0;
    double energyRegen = 0;
    double dodge = 0;
    double armorPenetration = 0;
    double ignoreResistance = 0;
    double suckblood = 0;
    double treatmentEffects = 0;
    double energyreduce = 0;
    int piece = 0;
    Amount fragPrice = 0; ///< Coins for one fragment sold.
    int growType = 0;
    std::string whereOut; ///< Where the fragments drop.
    int position = 0;     ///< The place in a formation; the lowest stands in front.
    int distance = 0;
    double atkInterval = 0;
    double atkTime = 0;
    double atkFrame = 0;
    double atkKey = 0;
    int flyegg = 0; ///< The effect that flies with a normal attack; 0 for none.
    int hiteffect = 0;
    // Older columns, which only the card book's summaries read.
    double hp = 0;
    double atk = 0;
    double def = 0;
    double spd = 0;
    double sundeArmor = 0;

    Vec2 coordinateCalc;
    int level = 1; ///< The level at which a form that nobody owns is shown.

    static constexpr auto table = "tbl_b_card";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("image", image)("type", type)("star", star)("cardMark", cardMark);
        column("roleClassify", roleClassify)("coordinate", coordinate)("jobId", jobId)("basicAttr", basicAttr);
        column("sex", sex)("background", background)("power", power)("intellectual", intellectual)("agility", agility);
        column("powerChange", powerChange)("intellectualChange", intellectualChange)("agilityChange", agilityChange);
        column("health", health)("attack", attack)("magicPower", magicPower)("defense", defense);
        column("spellResistance", spellResistance)("physicalCrit", physicalCrit)("magicCritical", magicCritical);
        column("healthRegen", healthRegen)("energyRegen", energyRegen)("dodge", dodge);
        column("armorPenetration", armorPenetration)("ignoreResistance", ignoreResistance)("suckblood", suckblood);
        column("treatmentEffects", treatmentEffects)("energyreduce", energyreduce)("piece", piece);
        column("fragPrice", fragPrice)("growType", growType)("whereOut", whereOut)("position", position);
        column("distance", distance)("atkInterval", atkInterval)("atkTime", atkTime)("atkFrame", atkFrame);
        column("atkKey", atkKey)("flyegg", flyegg)("hiteffect", hiteffect);
        column("hp", hp)("atk", atk)("def", def)("spd", spd)("sundeArmor", sundeArmor);
    }
};

/// What a card form wears and knows, and the form into which it advances. Keyed by the card id.
struct BrokenRow {
    int sysId = 0;
    Numbered<int, kEquipSlots> slaveCard; ///< The equipment of each slot.
    Numbered<int, kCardSkills> skill;
    int toCardId = 0; ///< 0 at the top grade.

    static constexpr auto table = "tbl_b_broken";
    void columns(auto& column) { column("sysId", sysId)("slaveCard", slaveCard)("skill", skill)("toCardId", toCardId); }
};

/// One level of a card.
struct CardLevelRow {
    int sysId = 0;
    Amount needExp = 0;
    Amount totalExp = 0; ///< The total at which the level begins.
    Amount needGold = 0; ///< The price of hiring a helper of this level.

    static constexpr auto table = "tbl_b_card_level";
    void columns(auto& column) {
        column("sysId", sysId)("needExp", needExp)("totalExp", totalExp)("needGold", needGold);
    }
};

/// Row n tells both what the n-th star costs and how far a card of grade n can be levelled.
struct CardTypeRow {
    int sysId = 0;
    int starNeedNum = 0;
    Amount starNeedGold = 0;
    int starSplitNum = 0; ///< The fragments given in place of a hero who is already owned.
    int maxLv = 0;

    static constexpr auto table = "tbl_b_card_type";
    void columns(auto& column) {
        column("sysId", sysId)("starNeedNum", starNeedNum)("starNeedGold", starNeedGold)("starSplitNum", starSplitNum);
        column("maxLv", maxLv);
    }
};

/// What it costs to raise a skill from one level.
struct SkillLevelRow {
    int sysId = 0;
    Amount needGold = 0;

    static constexpr auto table = "tbl_b_skill_level";
    void columns(auto& column) { column("sysId", sysId)("needGold", needGold); }
};

/// The price of skill points.
struct SkillBuyRow {
    int sysId = 0;
    int num = 0; ///< The purchase of the day up to which the price holds.
    Amount money = 0;

    static constexpr auto table = "tbl_b_skill_buy";
    void columns(auto& column) { column("sysId", sysId)("num", num)("money", money); }
};

} // namespace qm
