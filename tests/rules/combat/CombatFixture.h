#pragma once

#include "rules/combat/CombatCardHelp.h"
#include "rules/tables/StaticData.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

namespace qm {

/// A small store, and dice that roll what a test scripts.
class CombatFixture : public ::testing::Test {
protected:
    static constexpr int kMelee = 1;
    static constexpr int kArcher = 2;

    CombatFixture() {
        addCardRow(kMelee, 2);
        addCardRow(kArcher, 10).flyegg = 7;
    }

    /// A card that earns energy and whose normal attack strikes after 5 ticks.
    CardRow& addCardRow(int id, int distance) {
        BrokenRow broken;
        broken.sysId = id;
        broken.skill = {{id * 10 + 1, id * 10 + 2, id * 10 + 3, id * 10 + 4}};
        db.BrokenData.put(broken);
        CardRow row;
        row.sysId = row.position = id;
        row.distance = distance;
        row.roleClassify = 1;
        row.atkTime = 12;
        row.atkFrame = row.atkKey = 1;
        return db.CardData.put(row);
    }

    void addCycle(int cardId, int bigTime, Numbered<int, 16> modes, Numbered<int, 16> times, int loopIndex = 1) {
        db.CardActionData.put({cardId, bigTime, loopIndex, modes, times});
    }

    /// A skill that takes effect after 2 ticks.
    void addSkill(int id, SkillObject object, int rangeOfaction, Numbered<int, 3> buffs) {
        SkillRow row;
        row.sysId = id;
        row.skillobject = static_cast<int>(object);
        row.rangeOfaction = rangeOfaction;
        row.skillEffectID = buffs;
        row.actTime = 6;
        row.frame = row.keyFrame = 1;
        db.SkillData.put(row);
    }

    /// A buff that always lands. Its id is its attribute code.
    CombatSkillEffect addBuff(BuffAttribute att, double value, int time = 50, BuffType type = BuffType::Gain) {
        const int id = static_cast<int>(att);
        db.BuffData.put({id, std::to_string(id), static_cast<int>(type), time, 101, 0, value});
        return CombatCardHelp::getSkillEffect(id, 1, db);
    }

    StaticData db;
    CombatCardHelp cardHelp;
    /// The next rolls of each die. Without any, the attack factor is 1 and every other roll is the highest.
    std::map<int, std::deque<int>> rolls;
    std::vector<int> thrown; ///< The dice in the order of their throwing.
    Dice dice = [this](int n) {
        thrown.push_back(n);
        if (rolls[n].empty())
            return n == 20 ? 10 : n;
        const int roll = rolls[n].front();
        rolls[n].pop_front();
        return roll;
    };
};

} // namespace qm
