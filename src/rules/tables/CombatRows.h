#pragma once

#include "platform/core/Geometry.h"
#include "util/Numbered.h"

#include <optional>
#include <string>

namespace qm {

/// A hero's skill.
struct SkillRow {
    int sysId = 0;
    std::string name;
    std::string describe;
    std::string mathDescribe; ///< The effect in words, with {0} to {2} for the values of the buffs.
    int image = 0;
    int type = 0;
    int skillType = 0;
    int skillobject = 0;            ///< Whom it acts on: 1 the own side, 2 the enemies, 3 the caster.
    int rangeOfaction = 0;          ///< 1 for one target, otherwise the whole side.
    Numbered<int, 3> skillEffectID; ///< Buff ids; 0 for none.
    std::string action;             ///< The movement of the figure.
    int actionObject = 0;
    double actTime = 0;
    double frame = 0;
    double keyFrame = 0;
    int effect = 0;
    int hitEffect = 0;
    std::string soundEffec;

    static constexpr auto table = "tbl_b_skill";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("describe", describe)("mathDescribe", mathDescribe)("image", image);
        column("type", type)("skillType", skillType)("skillobject", skillobject)("rangeOfaction", rangeOfaction);
        column("skillEffectID", skillEffectID)("action", action)("actionObject", actionObject)("actTime", actTime);
        column("frame", frame)("keyFrame", keyFrame)("effect", effect)("hitEffect", hitEffect);
        column("soundEffec", soundEffec);
    }
};

/// One effect of a skill. Values ending in Lv are added for each level of the skill.
struct BuffRow {
    int sysId = 0;
    std::string buffattribute;
    int buffType = 0;
    int bufftime = 0;
    double hit = 0;
    double hitLv = 0;
    double dataBase = 0;
    double dataLv = 0;
    int buff = 0; ///< The visual effect shown while it lasts; 0 for none.

    static constexpr auto table = "tbl_b_buff";
    void columns(auto& column) {
        column("sysId", sysId)("buffattribute", buffattribute)("buffType", buffType)("bufftime", bufftime)("hit", hit);
        column("hitLv", hitLv)("dataBase", dataBase)("dataLv", dataLv)("buff", buff);
    }
};

/// A visual effect of a battle.
struct EffectRow {
    int sysId = 0;
    std::string txName; ///< The sprite sheet, and the prefix of its frames.
    int txType = 0;
    int allRame = 0; ///< The number of frames.
    int keyFrame = 0;
    int circulate = 0;
    std::string position;

    Vec2 posCalc; ///< The offset from the fighter, read from `position` at load.

    static constexpr auto table = "tbl_b_skilltx";
    void columns(auto& column) {
        column("sysId", sysId)("txName", txName)("txType", txType)("allRame", allRame)("keyFrame", keyFrame);
        column("circulate", circulate)("position", position);
    }
};

/// The cycle of attacks and skills of a card, keyed by the card id.
struct CardActionRow {
    int sysId = 0;
    int bigTime = 0;
    int loopIndex = 0;
    Numbered<int, 16> mode;
    Numbered<int, 16> time;

    static constexpr auto table = "tbl_b_card_action";
    void columns(auto& column) {
        column("sysId", sysId)("bigTime", bigTime)("loopIndex", loopIndex)("mode", mode)("time", time);
    }
};

/// One of the three depths of a battle background. An id of 0 stands for none.
struct SceneDepth {
    int picId = 0;
    int effectId = 0;
    int effectLength = 0;
    int effectLoop = 0;
    std::optional<Vec2> location; ///< Where the effect plays.
};

/// A battle background.
struct CombatSceneRow {
    int sysId = 0;
    std::string nearscene;
    std::string midscene;
    std::string farscene;
    std::string nearlocation;
    std::string midlocation;
    std::string farlocation;

    // Filled by StaticData::fun_ParseData.
    SceneDepth near;
    SceneDepth mid;
    SceneDepth far;

    static constexpr auto table = "tbl_b_scene";
    void columns(auto& column) {
        column("sysId", sysId)("nearscene", nearscene)("midscene", midscene)("farscene", farscene);
        column("nearlocation", nearlocation)("midlocation", midlocation)("farlocation", farlocation);
    }
};

/// A line of the dialogue of a section.
struct DramaRow {
    int sysId = 0;
    int sectionId = 0;
    int talkOrder = 0;
    int headId = 0; ///< The card that speaks; 0 for the player.
    std::string talkName;
    int position = 0; ///< 1 for the left side.
    std::string talkMsg;

    static constexpr auto table = "tbl_b_drama";
    void columns(auto& column) {
        column("sysId", sysId)("sectionId", sectionId)("talkOrder", talkOrder)("headId", headId)("talkName", talkName);
        column("position", position)("talkMsg", talkMsg);
    }
};

} // namespace qm
