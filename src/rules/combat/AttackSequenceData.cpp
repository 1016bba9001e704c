/*
 * Builds a card's attack cycle from its row and fits it to the skills the card has. The order is
 * initSequence, then setSkill for each skill, then adjustModes, which looks at the skills stored
 * so far. Until a usable row is read, the default cycle of one normal attack stands.
 */
#include "rules/combat/AttackSequenceData.h"

#include "rules/tables/CombatRows.h"

#include <algorithm>

namespace qm {
namespace {

/// The wait of a step that became a normal attack, in a cycle that had none.
constexpr int kSubstituteTime = 15;

} // namespace

void AttackSequenceData::initSequence(const CardActionRow* row) {
    if (!row)
        return;
    usesUltimate_ = row->bigTime != 0;
    std::vector<Step> steps;
    // Starts at loopIndex, so earlier entries are left out, and ends at the first zero or missing
    // mode.
    for (int step = row->loopIndex; row->mode.has(step) && row->mode[step] != 0; ++step)
        steps.push_back({static_cast<AttackMode>(row->mode[step]), row->time[step]});
    // The cycle must never be empty: getAttackMode indexes it and calNextAttackMode divides by its
    // size.
    if (steps.empty())
        return;
    attackModes_ = std::move(steps);
    bigSkillTime_ = row->bigTime;
}

bool AttackSequenceData::uses(AttackMode mode) const {
    if (mode == AttackMode::Ultimate)
        return usesUltimate_;
    return std::ranges::find(attackModes_, mode, &Step::mode) != attackModes_.end();
}

void AttackSequenceData::setSkill(AttackMode mode, CombatSkillParam skill) {
    skills_.at(static_cast<std::size_t>(mode)) = std::move(skill);
}

void AttackSequenceData::adjustModes() {
    const auto normal = std::ranges::find(attackModes_, AttackMode::Normal, &Step::mode);
    // Copies the first normal step, so a replaced step takes over its wait as well as its mode.
    const Step substitute = normal != attackModes_.end() ? *normal : Step{AttackMode::Normal, kSubstituteTime};
    for (Step& step : attackModes_) {
        if (step.mode != AttackMode::Normal && !getSkill(step.mode))
            step = substitute;
    }
}

const CombatSkillParam* AttackSequenceData::getSkill(AttackMode mode) const {
    const auto slot = static_cast<std::size_t>(mode);
    return slot < skills_.size() && skills_[slot] ? &*skills_[slot] : nullptr;
}

int AttackSequenceData::actionKeyTime(AttackMode mode) const {
    if (mode == AttackMode::Normal)
        return normalKeyTime_;
    const CombatSkillParam* skill = getSkill(mode);
    return skill ? skill->keyActionTime : CombatSkillParam::kDefaultKeyTime;
}

} // namespace qm
