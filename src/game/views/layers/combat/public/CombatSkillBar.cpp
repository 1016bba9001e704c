/*
 * Shows a row of ultimate buttons and a bar for the energy that they share. energyChangeDelegate
 * takes the reported pool, moves the bar and starts the buttons' full-energy effect when an
 * ultimate becomes affordable. spendUltimate takes that effect away ahead of the next report by
 * charging the bar's own copy, curTempEnergy_. canUseEnergy_ links the two, so that the effect
 * starts once for each rise to USE_ENERGY.
 */
#include "game/views/layers/combat/public/CombatSkillBar.h"

#include "frame/ui/Factories.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr double kFirstSlot = 250;
constexpr double kSlotPitch = 115;
constexpr Vec2 kBarPlace{480, 11};
/// Per cent of the bar a second.
constexpr double kBarSpeed = 50;

} // namespace

CombatSkillBar::CombatSkillBar(const std::vector<CombatCommonCardEntity>& fighters) {
    // Fighters beyond the places in SELF_POINT get no button.
    for (std::size_t slot = 0; slot < std::min(fighters.size(), SELF_POINT.size()); ++slot) {
        const FighterId id = fighters[slot].id;
        const CombatSkillSprite::Listener listener{[this] { buttonTouched(); }, [this, id] { buttonTapped(id); }};
        // Slots 0, 1 and 2 stand at 250, 365 and 480, the last at the x of kBarPlace.
        const double x = kFirstSlot + kSlotPitch * static_cast<double>(slot);
        skillSprites_[id] = add<CombatSkillSprite>(*fighters[slot].cardData, x, listener);
    }
    addEnergyBar();
}

void CombatSkillBar::addEnergyBar() {
    ui::createSprite({.pic = "combat_ui/energy_buttom.png", .pos = kBarPlace, .parent = this});
    ui::createSprite({.pic = "combat_ui/energy_exp_bg.png", .pos = kBarPlace, .parent = this});
    barPro_ = ui::createLoadingBar({.pic = "combat_ui/energy_exp.png", .pos = kBarPlace, .parent = this});
    ui::createSprite({.pic = "combat_ui/energy_top.png", .pos = kBarPlace, .parent = this});
}

CombatSkillSprite* CombatSkillBar::findButton(FighterId id) const {
    const auto found = skillSprites_.find(id);
    return found == skillSprites_.end() ? nullptr : found->second.get();
}

bool CombatSkillBar::anyShowsUltimate() const {
    return std::ranges::any_of(skillSprites_, [](const auto& entry) { return entry.second->showsUltimate(); });
}

void CombatSkillBar::energyChangeDelegate(std::int64_t energy) {
    const double target = percentOf(static_cast<double>(energy), MAX_ENERGY);
    // Measured from the last target, not from where the bar stands. Going from 40 to 65 per cent
    // takes 25 / 50 = 0.5 s; an unchanged target still gets 0.02 s rather than none.
    const double distance = std::abs(target - std::exchange(prevPro_, target));
    barPro_->stopAllActions();
    barPro_->run(act::progressTo(distance == 0 ? 0.02 : distance / kBarSpeed, target));

    curTempEnergy_ = energy;
    const bool couldUse = std::exchange(canUseEnergy_, energy >= USE_ENERGY);
    // Goes on only when the pool has risen from below the cost, so a further gain does not restart
    // the effect.
    if (couldUse || !canUseEnergy_)
        return;
    energyFilled();
    for (const auto& [id, button] : skillSprites_)
        button->initFullEnergyEffect();
}

void CombatSkillBar::spendUltimate(FighterId id) {
    // An id without a button is ignored and takes nothing from the pool.
    if (!findButton(id))
        return;
    curTempEnergy_ -= USE_ENERGY;
    // Handed to the buttons as a question, so that the answer is the pool at the time of asking.
    const auto energyLeft = [this] { return curTempEnergy_ >= USE_ENERGY; };
    // When the next report is already back above the cost, the buttons must rise again all the same.
    canUseEnergy_ = energyLeft();
    for (const auto& [buttonId, button] : skillSprites_) {
        // With twice USE_ENERGY in the pool, one ultimate clears only the caster's button; a
        // second one before the next report clears them all.
        if (buttonId == id || !canUseEnergy_)
            button->removeFullEnergyEffect(energyLeft);
    }
}

void CombatSkillBar::DeadDelegate(FighterId id) {
    if (CombatSkillSprite* button = findButton(id))
        button->dead();
}

void CombatSkillBar::energyEffectDisplay(bool usable) {
    for (const auto& [id, button] : skillSprites_)
        button->setEnergyEffectDisplay(usable);
}

void CombatSkillBar::resumeButtons() {
    for (const auto& [id, button] : skillSprites_)
        button->resumeMoving();
}

} // namespace qm
