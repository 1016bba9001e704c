/*
 * Picks the targets of a skill and delivers its effects. `calblowCards` chooses between two
 * handlers: one puts effects straight onto friendly cards, the other queues a hit on each enemy
 * target. The choice of targets is made at creation and kept, so `handle` works through that same
 * list later.
 */
#include "rules/combat/CombatISkill.h"

#include "rules/combat/CombatBlowAction.h"
#include "rules/combat/CombatFindHelp.h"

namespace qm {
namespace {

/// A skill on the caster's side or on the caster alone: its effects land at once, and cannot be resisted in the log.
class CombatSelfSkill final : public CombatISkill {
public:
    using CombatISkill::CombatISkill;

    void handle(int prevActionId) override {
        for (CombatCard* target : blowCards_) {
            for (const CombatSkillEffect& effect : skill_.effects) {
                // Effects that last forever are not added by a cast.
                if (!effect.isForever())
                    addEffect(effect, *target, prevActionId);
            }
        }
    }

private:
    static void addEffect(const CombatSkillEffect& effect, CombatCard& target, int prevActionId) {
        // The roll is made for each effect on each target, so one effect may land while another
        // fails. A failure adds no buff and writes no row here.
        if (!target.rollsFor(effect))
            return;
        target.buffing.push_back(effect);
        target.log(CombatAddBuffAction{prevActionId, effect.id});
        if (effect.att == BuffAttribute::OverTime)
            target.continueBuff.emplace_back(effect, nullptr);
    }
};

/// A skill on the enemies: each target gets a hit, which carries the effects.
class CombatRivalSkill final : public CombatISkill {
public:
    using CombatISkill::CombatISkill;

    void handle(int prevActionId) override {
        for (CombatCard* target : blowCards_)
            target->blowList.push_back(std::make_unique<CombatSkillBlow>(*target, caster_, prevActionId, skill_));
    }
};

// Turns a search that found nobody into an empty list, so the handlers never meet a null from it.
CombatCards listOf(CombatCard* card) {
    return card ? CombatCards{card} : CombatCards{};
}

} // namespace

// The handler keeps references to `caster` and `skill`, so both must outlive it; the list of
// targets is its own.
std::unique_ptr<CombatISkill> CombatISkill::calblowCards(CombatCard& caster, const CombatSkillParam& skill,
                                                         const CombatCards& friends, const CombatCards& enemies) {
    if (skill.skillobject != SkillObject::Enemies)
        return std::make_unique<CombatSelfSkill>(caster, skill, friendlyTargets(caster, skill, friends));
    // A single target is the nearest enemy by columns; with no enemies the list is empty and the
    // cast hits nobody.
    return std::make_unique<CombatRivalSkill>(
        caster, skill, skill.hasOneTarget() ? listOf(CombatFindHelp::findNearest(enemies, caster).card) : enemies);
}

CombatCards friendlyTargets(CombatCard& caster, const CombatSkillParam& skill, const CombatCards& friends) {
    switch (skill.skillobject) {
    case SkillObject::OwnSide:
        return skill.hasOneTarget() ? listOf(CombatFindHelp::findBloodLeastCard(friends)) : friends;
    case SkillObject::Caster:
        return {&caster};
    default:
        // `calblowCards` sends every kind but `Enemies` here, so an unknown kind gives a cast
        // without targets.
        return {};
    }
}

} // namespace qm
