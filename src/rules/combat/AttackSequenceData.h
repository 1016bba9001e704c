#pragma once

#include "rules/combat/CombatSkillParam.h"

#include <array>
#include <optional>
#include <vector>

namespace qm {

struct CardActionRow;

/// What a card does with its turn. The ultimate never stands in a cycle.
enum class AttackMode { Ultimate = 0, Normal = 1, Skill2 = 2, Skill3 = 3, Skill4 = 4 };

/// The cycle of attacks of one card, with its skills and their timing. The card owns it.
class AttackSequenceData {
public:
    struct Step {
        AttackMode mode = AttackMode::Normal;
        int time = 0; ///< Ticks until the next turn.

        bool operator==(const Step&) const = default;
    };

    /// Reads the cycle. A card without a row, or with an empty cycle, makes normal attacks only.
    void initSequence(const CardActionRow* row);
    /// Whether the cycle has a place for the skill of this mode.
    bool uses(AttackMode mode) const;
    void setSkill(AttackMode mode, CombatSkillParam skill);
    void calKeyTime(int normalKeyTime) { normalKeyTime_ = normalKeyTime; }
    /// Turns the steps whose skill the card lacks into normal attacks.
    void adjustModes();

    AttackMode getAttackMode() const { return attackModes_[attackModeIndex_].mode; }
    int getAttackTime() const { return attackModes_[attackModeIndex_].time; }
    void calNextAttackMode() { attackModeIndex_ = (attackModeIndex_ + 1) % attackModes_.size(); }
    void restart() { attackModeIndex_ = 0; }

    /// Null when the card lacks that skill.
    const CombatSkillParam* getSkill(AttackMode mode) const;
    bool hasUltimate() const { return getSkill(AttackMode::Ultimate) != nullptr; }
    /// Ticks from the start of an attack to its effect.
    int actionKeyTime(AttackMode mode) const;
    /// Ticks that an ultimate takes, and that must pass before the engine picks the card for another.
    int bigSkillTime() const { return bigSkillTime_; }
    const std::vector<Step>& attackModes() const { return attackModes_; }

private:
    static constexpr int kPlainTime = 20;

    std::vector<Step> attackModes_{{AttackMode::Normal, kPlainTime}};
    std::size_t attackModeIndex_ = 0;
    int bigSkillTime_ = kPlainTime;
    bool usesUltimate_ = false;
    int normalKeyTime_ = 0;
    std::array<std::optional<CombatSkillParam>, 5> skills_; ///< By mode.
};

} // namespace qm
