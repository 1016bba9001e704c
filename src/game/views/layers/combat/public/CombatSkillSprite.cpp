/*
 * Builds a button from two faces, back to back, and animates it with timed steps. A rise, a spent
 * ultimate and a death first drop the steps still pending through `callOffSteps`, then schedule
 * their own through `after`. Height and turn are separate actions, so the button can slide and
 * turn at once. After `dead`, later energy changes are ignored.
 */
#include "game/views/layers/combat/public/CombatSkillSprite.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/BattleFiles.h"
#include "rules/tables/CardRows.h"

namespace qm {
namespace {

constexpr double kRestY = 30;
constexpr double kRaisedY = 75;
constexpr double kSunkY = -100;
/// The middle of the faces, from the button's position.
constexpr Vec2 kFace{0, 22};
/// Small enough, when raised, to leave the pickups on the ground in reach.
constexpr double kFaceScale = 0.84;

} // namespace

CombatSkillSprite::CombatSkillSprite(const CardRow& card, double x, Listener listener) {
    setPosition(x, kRestY);
    cardFace_ = addAt(kFace);
    cardFace_->setScale(kFaceScale);
    ui::createSprite({.pic = formatText("cards/combat_skill/k%d.png", card.type), .parent = cardFace_.get()});
    ui::createSprite({.pic = formatText("cards/combat_skill/%d.png", card.image), .parent = cardFace_.get()});

    // Mirrored, so that it reads rightly once the button has turned over.
    ultimateFace_ = addAt(kFace);
    ultimateFace_->setScale(-kFaceScale, kFaceScale);
    ultimateFace_->setVisible(false);
    pulse_ = ui::createSprite({.pic = "combat_ui/skill_frame_bg.png", .parent = ultimateFace_.get()});
    pulse_->run(act::forever(act::sequence({act::fadeTo(0.6, 100), act::fadeTo(0.3, 255)})));
    const std::string picture = formatText("combat_ui/skill/%d.png", card.image);
    ui::createButton({.norPic = picture, .selPic = picture, .disPic = picture, .parent = ultimateFace_.get()},
                     [listener = std::move(listener)](Node&, TouchPhase phase) {
                         if (phase == TouchPhase::Began)
                             listener.touched();
                         else if (phase == TouchPhase::Ended)
                             listener.tapped();
                     });

    // The ring hangs on the button and not on a face, so `showFace` leaves it alone. It serves
    // both as the cool-down and as the cover between waves.
    ring_ = addAt<Progress>(kFace, "combat_ui/chara_skill.png", Progress::Fill::Clockwise);
    ring_->setZOrder(10);
    ring_->setVisible(false);
}

void CombatSkillSprite::after(double delay, std::function<void()> step) {
    // The timer belongs to `steps_` and not to the button, so pending steps can be dropped while
    // the button lives on.
    scheduler::performWithDelayGlobal(*steps_, whileAlive(std::move(step)), delay);
}

void CombatSkillSprite::callOffSteps() {
    steps_ = std::make_unique<Owner>();
    removeNode(turningEffect_);
    // Hides the ring only if it shows a cool-down. A full ring set by `setEnergyEffectDisplay` has
    // `isCooling_` false and stays.
    if (std::exchange(isCooling_, false)) {
        ring_->stopAllActions();
        ring_->setVisible(false);
    }
}

void CombatSkillSprite::slide(double from, double to, double delay, double seconds) {
    // An older slide must stop first, or two actions would both set the height.
    stopAction(slide_);
    setPositionY(from);
    slide_ = run(act::sequence({act::delay(delay), act::moveTo(seconds, {position().x, to})}));
}

void CombatSkillSprite::turn(double scaleX, double seconds) {
    stopAction(turn_);
    turn_ = run(act::scaleTo(seconds, scaleX, 1));
}

void CombatSkillSprite::showFace(bool ultimate) {
    cardFace_->setVisible(!ultimate);
    ultimateFace_->setVisible(ultimate);
}

void CombatSkillSprite::replaceToSkill(double delay) {
    after(delay, [this] {
        turningEffect_ = display::startAnimation(
            *this, {.folder = kOtherEffectFolder, .prefix = "combat_energy_bg", .count = 4, .shown = 1, .pos = kFace});
    });
    after(delay + 0.4, [this] {
        removeNode(turningEffect_);
        turn(-1, 0.3);
    });
    // The turn starts at 0.4 and takes 0.3 seconds from scale 1 to -1. Halfway, at 0.55, the
    // button is edge-on, so the faces swap unseen.
    after(delay + 0.55, [this] { showFace(true); });
}

void CombatSkillSprite::replaceToCard(double delay) {
    after(delay, [this] { turn(1, 0.6); });
    // Half of the 0.6 second turn, when a button coming from -1 is edge-on.
    after(delay + 0.3, [this] { showFace(false); });
}

void CombatSkillSprite::initFullEnergyEffect() {
    if (isDead_)
        return;
    callOffSteps();
    slide(kRestY, kRaisedY, 0, 0.5);
    replaceToCard(0.01);
    // The turn back to the card ends at 0.61. The next turn begins at 0.6 + 0.4 = 1 second, so the
    // two do not overlap.
    replaceToSkill(0.6);
}

void CombatSkillSprite::removeFullEnergyEffect(const std::function<bool()>& energyLeft) {
    if (isDead_)
        return;
    callOffSteps();
    replaceToCard(0.01);
    if (!energyLeft()) {
        // Waits 0.8 seconds, so that the turn, over at 0.61, is done before the button sinks.
        slide(kRaisedY, kRestY, 0.8, 0.5);
        return;
    }
    after(0.6, [this] {
        isCooling_ = true;
        ring_->setVisible(true);
        // Runs from 0.6 to 2.6 seconds, so the ring is full before the step at 2.8 hides it.
        ring_->run(act::progressFromTo(2, 0, 100));
    });
    after(2.8, [this, energyLeft] {
        isCooling_ = false;
        ring_->setVisible(false);
        // Asked again, because another fighter may have spent the energy during the cool-down.
        if (energyLeft())
            replaceToSkill(0.01);
    });
}

void CombatSkillSprite::dead() {
    isDead_ = true;
    callOffSteps();
    replaceToCard(0.01);
    // Starts from the present height, as the button may be raised, resting or between. The
    // ultimate face is still visible here if it was showing, and the one second delay then lets
    // the turn finish.
    slide(position().y, kSunkY, showsUltimate() ? 1 : 0, 1.5);
}

void CombatSkillSprite::setEnergyEffectDisplay(bool usable) {
    if (isDead_)
        return;
    // From here the ring counts as a cover, which `callOffSteps` does not hide.
    isCooling_ = false;
    ring_->stopAllActions();
    ring_->setPercent(100);
    ring_->setVisible(!usable);
}

void CombatSkillSprite::resumeMoving() {
    resumeActions();
    pulse_->resumeActions();
    ring_->resumeActions();
    if (turningEffect_)
        turningEffect_->resumeActions();
}

} // namespace qm
