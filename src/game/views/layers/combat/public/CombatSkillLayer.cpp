/*
 * Turns energy reports and taps into ultimates. A tap and the auto-combat timer both end in
 * `execSkill`, which asks the host to start the ultimate and charges the bar through
 * `spendUltimate` only once the host agrees. The switch keeps its picture, the saved option and
 * the host in step.
 */
#include "game/views/layers/combat/public/CombatSkillLayer.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/managers/UserConfigManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/CombatHostLogic.h"
#include "game/views/layers/combat/public/CombatPauseLayer.h"

namespace qm {
namespace {

constexpr int kStarsForAutoCombat = 3;
constexpr Vec2 kAutoSwitchPlace{890, 56};
constexpr Vec2 kPausePlace{56, 48};

} // namespace

CombatSkillLayer::CombatSkillLayer(CombatHostLogic& host, const std::vector<CombatCommonCardEntity>& fighters, int star)
    : CombatSkillBar(fighters), host_(host) {
    if (star >= kStarsForAutoCombat)
        addAutoSwitch();
    // The energy that a side starts with may turn the buttons, but plays no ultimate by itself.
    CombatSkillBar::energyChangeDelegate(fighters.empty() ? 0 : fighters.back().energy);
}

void CombatSkillLayer::addAutoSwitch() {
    autoSwitch_ =
        ui::createButton({.norPic = "combat_ui/auto_n.png", .pos = kAutoSwitchPlace, .parent = this}, onRelease([this] {
                             UserConfigManager::fun_Instance().updateAutoCombat(!autoCombat_);
                             setAutoCombat(!autoCombat_);
                         }));
    // Runs after `autoSwitch_` is assigned, because `setAutoCombat` changes that button's
    // pictures.
    setAutoCombat(UserConfigManager::fun_Instance().Data.autoCombat);
}

void CombatSkillLayer::setAutoCombat(bool on) {
    autoCombat_ = on;
    const char* picture = on ? "combat_ui/auto_s.png" : "combat_ui/auto_n.png";
    autoSwitch_->setPictures(picture, picture, picture);
    host_.fun_AutoCombat(on);
}

void CombatSkillLayer::initPause() {
    addPauseButton(*this, kPausePlace, host_);
}

void CombatSkillLayer::energyChangeDelegate(std::int64_t energy) {
    CombatSkillBar::energyChangeDelegate(energy);
    if (energy >= USE_ENERGY)
        autoPlaySkill();
}

void CombatSkillLayer::energyFilled() {
    host_.fun_newerPause();
}

void CombatSkillLayer::buttonTouched() {
    host_.fun_newerResume();
}

void CombatSkillLayer::buttonTapped(FighterId id) {
    if (clickEnabled_)
        execSkill(id);
}

void CombatSkillLayer::autoPlaySkill() {
    // With auto combat off the flag is not touched, so a report after switching on can still arm
    // the timer. While a timer is pending, further reports are dropped.
    if (!autoCombat_ || std::exchange(autoSkillPending_, true))
        return;
    const auto play = [this] {
        if (const auto id = host_.getSelfSkillCard())
            execSkill(*id);
        autoSkillPending_ = false;
    };
    // A button that starts to rise now shows its ultimate face after 0.6 + 0.55 = 1.15 seconds,
    // which the wait of 1.5 covers.
    scheduler::performWithDelayGlobal(*this, play, anyShowsUltimate() ? 0.2 : 1.5);
}

void CombatSkillLayer::execSkill(FighterId id) {
    const CombatSkillSprite* button = findButton(id);
    // The host is asked last, so a dead or absent fighter starts nothing and costs no energy.
    if (button && !button->isDead() && host_.fun_StartUltimateSkill(id))
        spendUltimate(id);
}

} // namespace qm
