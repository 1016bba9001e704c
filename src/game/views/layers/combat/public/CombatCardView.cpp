/*
 * Draws one fighter and plays what its actor reports: movements, steps, numbers, icons and sounds.
 * Notifications from hero_ arrive in onNotification, and a finished movement goes back to the
 * actor as ready. In battle an attack row waits in attack_ for a marker of the skeleton, which
 * passes it to the delegate as a key frame; if another pose comes first, the delegate hears
 * attackCut instead, so that it does not wait in vain. A view made from an image alone has no
 * delegate, health bar or fighter data.
 */
#include "game/views/layers/combat/public/CombatCardView.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/BattleFiles.h"
#include "platform/engine/animation/Skeleton.h"
#include "platform/engine/nodes/Progress.h"
#include "rules/tables/CardRows.h"
#include "rules/tables/CombatRows.h"

#include <fmt/format.h>

#include <string>

namespace qm {
namespace {

constexpr Vec2 kCellSize{43.6, 18.5};
constexpr double kFigureScale = 0.55;
constexpr double kUltimateScale = 0.7;
constexpr double kPoseSpeed = 0.6;
constexpr double kStrideSpeed = 0.5;
constexpr Color kShaded{125, 125, 125};
constexpr int kFemale = 2;

constexpr int kBuffZ = 1;
constexpr int kHitZ = 2;
constexpr int kBarZ = 3;
constexpr int kSignZ = 5;
constexpr int kFlashZ = 10;

constexpr double kNumberStagger = 0.1;

// Cell (10, 2) lies at (436, 37).
Vec2 placeOf(GridPoint cell) {
    return {cell.x * kCellSize.x, cell.y * kCellSize.y};
}

void playCombatSound(std::string_view name) {
    AudioManager::fun_Instance().fun_playCombatEffect(name);
}

// The transient mark lets removeCacheNode clear a sign away before its own actions have ended.
Node& asSign(Node& node, double height) {
    node.setPosition(0, height);
    node.setZOrder(kSignZ);
    markTransient(node);
    return node;
}

/// A sign in words. `mirrored` turns it back on a mirrored battlefield, so that it reads rightly.
Sprite& addSignPicture(Node& view, std::string_view picture, bool mirrored) {
    auto& sign = view.add<Sprite>(picture);
    sign.setFlippedX(mirrored);
    return sign;
}

void popIcon(Node& view, std::string_view picture, bool mirrored) {
    Node& icon = asSign(addSignPicture(view, picture, mirrored), 150);
    icon.setScale(0.1);
    icon.run(act::sequence({act::scaleTo(0.2, 1.2), act::scaleTo(0.2, 1), act::delay(0.3), act::remove()}));
}

void raiseIcon(Node& view, std::string_view picture, bool mirrored) {
    Node& icon = asSign(addSignPicture(view, picture, mirrored), 180);
    icon.setOpacity(125);
    icon.run(act::sequence(
        {act::parallel({act::moveBy(0.3, {0, 30}), act::fadeTo(0.3, 255)}), act::delay(0.8), act::remove()}));
}

std::string_view guardIcon(ActionEnum kind) {
    if (kind == ActionEnum::AbsorbAction)
        return "combat_ui/absorb.png";
    return kind == ActionEnum::ImmuneAction ? "combat_ui/immune.png" : "combat_ui/shield.png";
}

Node& addNumber(Node& view, const char* font, std::int64_t change) {
    // A loss brings its own minus sign: 25 gives "+25" and -40 gives "-40".
    const std::string text = (change > 0 ? "+" : "") + std::to_string(change);
    Node& label = asSign(ui::createLabelBMFont({.font = font, .txt = text, .parent = &view}), 200);
    label.setOpacity(125);
    return label;
}

/// A number swells, rests, and drifts up. `mirror` is -1 on a mirrored battlefield.
Action rise(double mirror) {
    // Takes 0.3 + 0.1 + 0.7 = 1.1 seconds and leaves the label in place, so the caller has to add
    // the removal.
    return act::sequence({
        act::parallel({act::moveTo(0.3, {0, 260}), act::fadeTo(0.3, 255), act::scaleTo(0.3, mirror, 1)}),
        act::delay(0.1),
        act::parallel({act::moveTo(0.7, {0, 330}), act::fadeTo(0.7, 100), act::scaleTo(0.7, mirror * 0.8, 0.8)}),
    });
}

} // namespace

CombatCardView::CombatCardView(std::string_view image)
    : hero_({}, [this](const ActorNotification& told) { onNotification(told); }) {
    setCascadeColor(true);
    setCascadeOpacity(true);
    changeArmature(image);
}

CombatCardView::CombatCardView(const CombatCommonCardEntity& fighter, Role role, Delegate& delegate)
    : fighter_(fighter),
      role_(role),
      delegate_(&delegate),
      hero_({fighter.id, fighter.maxBlood, fighter.blood, fighter.energy,
             fmt::format("{}_{}", role.side == FighterSide::Own ? "self" : "rival", fighter.id)},
            [this](const ActorNotification& told) { onNotification(told); }),
      row_(fighter.posY) {
    // Colour and opacity must reach the children, or the fade after the death movement would leave
    // the figure standing.
    setCascadeColor(true);
    setCascadeOpacity(true);
    // The order counts: flipX and initBlood work on the figure that is made here, and a new
    // skeleton starts with a positive scale, so an earlier flip would be lost.
    changeArmature(std::to_string(fighter.cardData->image));
    flipX(role.side == FighterSide::Rival);
    initBlood();
    setPosition(placeOf({fighter.posX, fighter.posY}));
    resetZOrder();
}

void CombatCardView::changeArmature(std::string_view image) {
    removeNode(figure_);
    if (image.empty()) {
        figure_ = addAt<Sprite>({0, -15}, "team_ui/membernone.png");
        figure_->setAnchor(Anchor::bottom);
        return;
    }
    figure_ = skeleton_ = add<Skeleton>(image);
    skeleton_->setScale(kFigureScale);
    skeleton_->onComplete = [this](const std::string& movement) { onMovementEnd(movement); };
    skeleton_->onMarker = [this](const std::string& marker) { onMarker(marker); };
    playPose("ready", kPoseSpeed, true);
}

void CombatCardView::setArmaScale(double scale) {
    figure_->setScale(scale);
}

CombatCardView& CombatCardView::flipX(bool flip) {
    // Turns the present scale round and keeps its size; a second call with true turns the figure
    // back.
    if (flip)
        figure_->setScaleX(-figure_->scaleX());
    return *this;
}

void CombatCardView::initSelectEffect() {
    if (selectEffect_)
        return;
    selectEffect_ = add<Sprite>("team_ui/card_effect_2.png");
    selectEffect_->setZOrder(-1);
}

void CombatCardView::initBlood() {
    const bool isRival = role_.side == FighterSide::Rival;
    // Hangs at the top of the figure's bounding box, so the figure must have its scale by now. It
    // stays hidden until showBar.
    auto& frame = addAt<Sprite>({0, figure_->boundingBox().height}, "combat_ui/memberhp_bg.png");
    frame.setZOrder(kBarZ);
    frame.setVisible(false);
    bar_ = frame.addAt<Progress>(frame.size().center(), isRival ? "combat_ui/memberhp.png" : "combat_ui/memberexp.png");
    // Half a turn makes the rival's bar run from the opposite end.
    bar_->setRotation(isRival ? 180 : 0);
    bar_->setPercent(hpPercent());
    barFrame_ = frame;
}

void CombatCardView::resetZOrder() {
    // Lower rows stand in front. Steps of two leave a free level above each row for an attacker:
    // if ROW were 5, row 2 would get 7 and row 1 would get 9, and an attacker in row 2 would rise
    // to 8.
    setZOrder(2 * (ROW - row_) + 1);
}

void CombatCardView::displayShader(bool on) {
    figure_->setColor(on ? kShaded : Color::white());
    // Shading a walking fighter leaves his stride speed alone; in the other cases the skeleton
    // goes to the pose speed.
    if (!on || !hero_.isWalk())
        setAnimationSpeed(kPoseSpeed);
}

void CombatCardView::setAnimationSpeed(double speed) {
    if (skeleton_)
        skeleton_->setSpeed(speed);
}

void CombatCardView::pause() {
    if (skeleton_)
        skeleton_->pause();
    // The flash of an ultimate plays on while the skeleton stands still.
    if (flash_)
        flash_->resumeActions();
}

void CombatCardView::resume() {
    if (skeleton_)
        skeleton_->resume();
}

TimerId CombatCardView::after(double delay, std::function<void()> fn) {
    return scheduler::performWithDelayGlobal(*this, std::move(fn), delay, kFighterTimers);
}

void CombatCardView::onNotification(const ActorNotification& told) {
    switch (told.name) {
    case ActorEvent::READY_EVENT:
        return playPose("ready", kPoseSpeed, true);
    case ActorEvent::WALK_EVENT:
        return playPose("walk", kStrideSpeed, true);
    case ActorEvent::MOVE_EVENT:
        // The row can be used unchecked, because the actor sends this event only with a move row.
        // STOP_MOVE_EVENT, by contrast, may come without a row.
        return move(*told.action->as<CombatMoveAction>());
    case ActorEvent::STOP_MOVE_EVENT:
        return stopAction(move_);
    case ActorEvent::NORMAL_ATTACK_EVENT:
        // Starts from the row's own level, so that attacks in succession do not climb higher and
        // higher. onMovementEnd brings the attacker back down.
        resetZOrder();
        setZOrder(zOrder() + 1);
        return attack(*told.action, "normal_attack", kPoseSpeed);
    case ActorEvent::SKILL_ATTACK_EVENT:
        return castSkill(*told.action);
    case ActorEvent::UNDER_ATTACK_EVENT:
        playCombatSound("behit");
        return playPose("normal_smitten", kPoseSpeed);
    case ActorEvent::DEAD_EVENT:
        return die(*told.action);
    case ActorEvent::VICTORY_EVENT:
        return playPose("victory", kStrideSpeed, true);
    case ActorEvent::HP_CHANGED_EVENT:
        return showHpChange(told);
    case ActorEvent::ENERGY_CHANGED_EVENT:
        return showEnergyChange(told);
    case ActorEvent::AD_DODGE_EVENT:
        return popIcon(*this, "combat_ui/miss.png", role_.mirroredField);
    case ActorEvent::BUFF_DODGE_EVENT:
        return popIcon(*this, "combat_ui/resist.png", role_.mirroredField);
    case ActorEvent::DISPLAY_BUFF_EFFECT_EVENT:
        return raiseIcon(*this, guardIcon(told.action->tag()), role_.mirroredField);
    case ActorEvent::ADD_BUFF_EVENT:
        return initBuffEffect(told.action->as<CombatAddBuffAction>()->buffEffectData);
    case ActorEvent::REMOVE_BUFF_EVENT:
        return removeBuffEffect(told.action->as<CombatRemoveBuffAction>()->buffEffectData);
    case ActorEvent::KILL_REWARD_EVENT:
        return raiseIcon(*this, "combat_ui/kill_reward.png", role_.mirroredField);
    }
}

void CombatCardView::playPose(std::string_view movement, std::optional<double> speed, bool loops) {
    // A new pose ends the attack in hand. The row is kept aside because its id is still needed for
    // attackCut after attack_ has been emptied.
    const auto cut = std::exchange(attack_, std::nullopt);
    if (speed)
        setAnimationSpeed(*speed);
    if (skeleton_)
        skeleton_->play(movement, loops ? Skeleton::Play::Loop : Skeleton::Play::Once);
    // Last, because the rows that this sets free may give this fighter yet another pose.
    if (std::exchange(awaitsMarker_, false))
        delegate_->attackCut(cut->actionId);
}

void CombatCardView::attack(const CombatBaseActionEntity& row, std::string_view movement, std::optional<double> speed) {
    const CombatCardActor::State posed = hero_.getState();
    playPose(movement, speed);
    if (!delegate_)
        return;
    // playPose may report an earlier attack as cut, and the rows set free by that may pose this
    // fighter again. The new attack is then already over and is reported as cut at once, since its
    // marker will not come.
    if (hero_.getState() != posed) {
        delegate_->attackCut(row.actionId);
        return;
    }
    // Set only now, because playPose clears both.
    attack_ = row;
    awaitsMarker_ = true;
}

void CombatCardView::onMovementEnd(std::string_view movement) {
    // The dead do not return to ready; the whole view fades instead.
    if (movement == "death") {
        run(act::fadeOut(0.6));
        return;
    }
    if (movement == "normal_attack" && delegate_)
        resetZOrder();
    hero_.ready();
}

void CombatCardView::onMarker(std::string_view marker) {
    if (!attack_)
        return;
    const bool isSkillMarker = marker.starts_with("onSkill") && marker.ends_with("AttackEvent");
    // The marker must suit the row: a skill takes names such as "onSkill2AttackEvent", a normal
    // attack only "onNormalAttackEvent".
    if (attack_->as<CombatSkillAttackAction>() ? !isSkillMarker : marker != "onNormalAttackEvent")
        return;
    // From the first marker on, a new pose no longer counts as a cut. attack_ itself stays, so a
    // skill with several markers reports each of them.
    awaitsMarker_ = false;
    // A copy goes out, because the delegate's work may pose this fighter again and empty attack_
    // during the call.
    delegate_->keyFrameReached(*this, CombatBaseActionEntity(*attack_));
}

void CombatCardView::move(const CombatMoveAction& step) {
    if (hero_.isDead())
        return;
    row_ = step.to.y;
    stopAction(move_);
    const double seconds = static_cast<double>(step.time) / kTicksPerSecond;
    // The drawing order changes on arrival, though row_ is already the new one; an attack on the
    // way therefore takes the level of the new row.
    move_ = run(act::sequence({act::moveTo(seconds, placeOf(step.to)), act::call([this] { resetZOrder(); })}));
}

void CombatCardView::castSkill(const CombatBaseActionEntity& row) {
    const auto& cast = *row.as<CombatSkillAttackAction>();
    // With no skill there is no movement and so no marker. The delegate is told at once that the
    // attack is over.
    if (!cast.skillData) {
        hero_.ready();
        if (delegate_)
            delegate_->attackCut(row.actionId);
    } else if (cast.bigSkill) {
        showUltimate(*cast.skillData);
        // Without a speed of its own, the ultimate plays at the one the skeleton has.
        attack(row, cast.skillData->action, std::nullopt);
    } else {
        attack(row, cast.skillData->action, kPoseSpeed);
    }
}

void CombatCardView::showUltimate(const SkillRow& skill) {
    const double direction = facing(role_.side);
    if (role_.isSelf)
        figure_->setScale(kUltimateScale);
    // Back to 0.55 within 0.05 seconds. A figure that was not enlarged is simply scaled to its
    // usual size.
    after(0.6, [this, direction] { figure_->run(act::scaleTo(0.05, direction * kFigureScale, kFigureScale)); });
    if (!skill.soundEffec.empty() && skill.soundEffec != "0")
        playCombatSound(skill.soundEffec);
    // The actor sends no STOP_MOVE_EVENT for a skill, so the step is ended here; a smaller skill
    // lets it run on.
    stopAction(move_);

    flash_ = display::startAnimation(*this, {.folder = kOtherEffectFolder,
                                             .prefix = "skill_effect",
                                             .count = 7,
                                             .shown = 1,
                                             .delay = 0.08,
                                             .pos = {role_.side == FighterSide::Own ? 25.0 : -30.0, 140}});
    if (!flash_)
        return;
    flash_->setScaleX(direction * flash_->scaleX());
    flash_->setZOrder(kFlashZ);
    markTransient(*flash_);
    // The timer holds this very flash, so it cannot remove a later one that has taken its place in
    // flash_.
    after(0.55, [flash = flash_] { removeNode(flash); });
}

void CombatCardView::die(const CombatBaseActionEntity& row) {
    if (delegate_) {
        delegate_->died(*this, row);
        after(0.5, [this] { delegate_->dropped(*this); });
    }
    playCombatSound(fighter_.cardData && fighter_.cardData->sex == kFemale ? "dead_woman" : "dead_man");
    // Ends a step under way, so that the fighter falls where he stands.
    stopAllActions();
    displayShader(false);
    removeAllBuff();
    // If his own attack was still waiting for its marker, this also reports it as cut.
    playPose("death", kPoseSpeed);
}

double CombatCardView::hpPercent() const {
    return percentOf(static_cast<double>(hero_.getHp()), static_cast<double>(hero_.getMaxhp()));
}

void CombatCardView::showHpChange(const ActorNotification& told) {
    // The bar exists only in a view with a delegate, so the code below must not run without one.
    if (told.damage == 0 || !delegate_)
        return;
    const char* font = told.damage > 0 ? "fonts/combat_plus_num.fnt"
                       : told.isCri    ? "fonts/combat_hurt_cri_num.fnt"
                                       : "fonts/combat_hurt_num.fnt";
    const double mirror = role_.mirroredField ? -1 : 1;
    Node& label = addNumber(*this, font, told.damage);
    label.setScale(mirror * 0.01, 0.01);
    // The count includes this number: the first waits 0.1 seconds, and a third that joins two
    // others waits 0.3, so that they do not cover each other.
    label.run(act::sequence({act::delay(++risingNumbers_ * kNumberStagger), rise(mirror),
                             act::call([this] { --risingNumbers_; }), act::remove()}));
    showBar(told.display);
    // Reads the health when the timer fires, so after quick blows the bar shows the latest value.
    after(0.2, [this] { bar_->setPercent(hpPercent()); });
}

void CombatCardView::showBar(bool shown) {
    // Drops the earlier timer, so that each new hit keeps the bar up for a full 1.5 seconds.
    scheduler::unscheduleGlobal(hideBar_);
    barFrame_->setVisible(shown);
    if (shown)
        hideBar_ = scheduler::performWithDelayGlobal(
            *this, [this] { barFrame_->setVisible(false); }, 1.5);
}

void CombatCardView::showEnergyChange(const ActorNotification& told) {
    if (told.damage == 0 || !delegate_)
        return;
    // Only a gain marked for display gets a number, but the delegate hears of losses and silent
    // gains too.
    if (told.damage > 0 && told.display) {
        Node& label = addNumber(*this, "fonts/combat_plus_energy_num.fnt", told.damage);
        label.setScale(0.1);
        label.run(act::sequence({act::delay(0.3), rise(1), act::remove()}));
    }
    delegate_->energyChanged(*this);
}

void CombatCardView::initHitEffect(const EffectRow& effect) {
    Node& node = startEffect(*this, effect, {}, role_.side, kHitZ);
    markTransient(node);
    after(duration(effect), [shown = Handle(node)] { removeNode(shown); });
}

void CombatCardView::initBuffEffect(const EffectRow* effect) {
    if (!effect)
        return;
    // One buff effect shows at a time, and the newest replaces the one before.
    removeAllBuff();
    shownBuff_ = effect;
    buffEffect_ = startEffect(*this, *effect, {}, role_.side, kBuffZ);
    buffEffect_->setOpacity(0);
    buffEffect_->run(act::fadeIn(0.4));
}

void CombatCardView::removeBuffEffect(const EffectRow* effect) {
    // If effect B has replaced A, the end of A leaves B standing.
    if (effect == shownBuff_)
        removeAllBuff();
}

void CombatCardView::removeCacheNode() {
    removeTransient(*this);
    // Labels removed early never reach the step that counts them down; without the reset, later
    // numbers would wait too long.
    risingNumbers_ = 0;
}

void CombatCardView::settle() {
    // Puts the figure and the bar straight to their final state, whatever an ultimate's
    // enlargement or the bar's 0.2 second delay had left open.
    figure_->setScale(facing(role_.side) * kFigureScale, kFigureScale);
    bar_->setPercent(hpPercent());
}

} // namespace qm
