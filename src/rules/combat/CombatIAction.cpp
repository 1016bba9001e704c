/*
 * Gives the actions of a card their ids, log rows and results. A concrete action gets its id from
 * the base constructor, then files its row under it, so the row exists before `handle` runs.
 * Attacks do not touch the target's blood here: they queue a hit in its `blowList`.
 */
#include "rules/combat/CombatIAction.h"

#include "rules/combat/CombatBlowAction.h"
#include "rules/combat/CombatCard.h"
#include "rules/combat/CombatISkill.h"
#include "rules/tables/CardRows.h"

#include <algorithm>

namespace qm {

CombatIAction::CombatIAction(CombatCard& card, int ticks) : id(card.idGenerator.getNext()), time(ticks), card_(card) {}

CombatRest::CombatRest(CombatCard& card) : CombatIAction(card, 0) {
    card.idGenerator.toTemp(id, card.id, CombatReadyAction{});
}

CombatWalk::CombatWalk(CombatCard& card, int ticks, GridPoint to) : CombatIAction(card, ticks), to_(to) {
    card.idGenerator.toTemp(id, card.id, CombatMoveAction{ticks, to});
}

void CombatWalk::handle() {
    // `readyPos` is left alone, as the grid searches already use it to reserve the cell.
    card_.pos = to_;
}

CombatStrike::CombatStrike(CombatCard& card, int ticks, CombatCard& target)
    : CombatIAction(card, ticks), target_(target) {
    card.idGenerator.toTemp(id, card.id, CombatNormalAttackAction{{target.id}});
}

void CombatStrike::handle() {
    // The first 4 columns are free. At 9 columns a projectile flies 0.5 * 5 = 2.5, cut to 2 ticks.
    const int distance = std::max(0, card_.columnsTo(target_) - kMeleeRange);
    const int flight = card_.cardData.flyegg == 0 ? 0 : static_cast<int>(BALLISTIC_SPEED * distance);
    target_.blowList.push_back(std::make_unique<CombatNormalBlow>(target_, flight, card_, id));
}

CombatCast::CombatCast(CombatCard& card, int ticks, std::unique_ptr<CombatISkill> skillHandle, bool bigSkill)
    : CombatIAction(card, ticks), skillHandle_(std::move(skillHandle)) {
    // Reads the member, because the parameter has been moved from by now.
    CombatSkillAttackAction row{.skillId = skillHandle_->skill().id, .bigSkill = bigSkill};
    for (const CombatCard* target : skillHandle_->blowCards())
        row.blows.push_back(target->id);
    card.idGenerator.toTemp(id, card.id, std::move(row));
}

// Defined here because destroying the `unique_ptr` needs the complete `CombatISkill`, which the
// header only declares.
CombatCast::~CombatCast() = default;

void CombatCast::handle() {
    skillHandle_->handle(id);
}

} // namespace qm
