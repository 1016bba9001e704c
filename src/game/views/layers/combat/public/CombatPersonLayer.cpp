/*
 * Plays the rows of a fight on its fighters and handles what they report back. `startAction` gives
 * a row to its fighter's view; at the movement's marker `keyFrameReached` sends off any flight,
 * `landHits` shows the hits, and `callPrevAction` receives the attack's id. Delayed steps carry
 * ids and look their targets up again when they run. An ultimate also dims the field, slows the
 * clock and holds the bystanders until `endDimming` undoes this. Each team keeps its latest energy
 * by serial number.
 */
#include "game/views/layers/combat/public/CombatPersonLayer.h"

#include "frame/managers/SchedulerManager.h"
#include "game/views/layers/combat/public/EffectFlight.h"
#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/nodes/Shapes.h"
#include "rules/CampaignRules.h"
#include "rules/combat/CombatSpeed.h"
#include "rules/tables/CombatRows.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kKillRewardId = 10000;
/// The `actionObject` of a skill that is thrown at the other side.
constexpr int kThrownAtEnemies = 2;

constexpr double kSlowDownDelay = 0.1;
constexpr double kSlowTimeScale = 0.6;
constexpr double kDimmingTime = 0.6;
constexpr int kBelowFighters = -100;
constexpr Size kDimmingSize{1500, 640};

FighterSide opposite(FighterSide side) {
    return side == FighterSide::Own ? FighterSide::Rival : FighterSide::Own;
}

// A hook that is not set is skipped, so the screen need not fill them all.
void tell(const auto& hook, auto... news) {
    if (hook)
        hook(news...);
}

} // namespace

void CombatPersonLayer::addFighters(const std::vector<CombatCommonCardEntity>& fighters, FighterSide side) {
    const CombatCardView::Role role{.side = side,
                                    .isSelf = side == FighterSide::Own && !style_.isReplay,
                                    .mirroredField = style_.playerSide == FighterSide::Rival};
    CombatCardView::Delegate& delegate = *this;
    team(side).views.clear();
    // Views are keyed by fighter id; a repeated id would replace the earlier entry.
    for (const CombatCommonCardEntity& fighter : fighters)
        team(side).views[fighter.id] = add<CombatCardView>(fighter, role, delegate);
}

CombatCardView* CombatPersonLayer::findView(FighterId id) const {
    for (const Team& each : teams_) {
        if (const auto found = each.views.find(id); found != each.views.end())
            return found->second.get();
    }
    return nullptr;
}

std::vector<CombatCardView*> CombatPersonLayer::findViews(const std::vector<FighterId>& ids) const {
    std::vector<CombatCardView*> views;
    for (FighterId id : ids) {
        // Unknown ids are left out, so the result can be shorter than the list. The order stays.
        if (CombatCardView* view = findView(id))
            views.push_back(view);
    }
    return views;
}

void CombatPersonLayer::forEachView(const std::function<void(CombatCardView&)>& visit) const {
    for (const Team& each : teams_) {
        for (const auto& [id, view] : each.views)
            visit(*view);
    }
}

std::vector<CombatCardView*> CombatPersonLayer::living(FighterSide side) const {
    std::vector<CombatCardView*> views;
    for (const auto& [id, view] : team(side).views) {
        if (!view->hero().isDead())
            views.push_back(view.get());
    }
    // Sorts from rear to front. Rivals at x 600 and 700 get the keys -600 and -700, so the one at
    // 600, nearer to the other side, comes last, where `getFrontHero` takes it.
    std::ranges::stable_sort(views, {}, [side](const Node* view) { return view->position().x * facing(side); });
    return views;
}

CombatCardView* CombatPersonLayer::getFrontHero(FighterSide side) const {
    const auto views = living(side);
    return views.empty() ? nullptr : views.back();
}

int CombatPersonLayer::getStar() const {
    // The living are a subset of the team, so the unsigned difference cannot wrap.
    const auto fallen = team(FighterSide::Own).views.size() - living(FighterSide::Own).size();
    // Each fallen fighter costs one star, but one star is left however many fell.
    return std::max(1, kMostStars - static_cast<int>(fallen));
}

void CombatPersonLayer::victory(FighterSide side) {
    for (CombatCardView* view : living(side))
        view->hero().victory();
}

void CombatPersonLayer::resetCardReady() {
    forEachView([](CombatCardView& view) { view.hero().readyAction(); });
}

void CombatPersonLayer::pause() {
    forEachView(&CombatCardView::pause);
}

void CombatPersonLayer::resume() {
    forEachView(&CombatCardView::resume);
}

void CombatPersonLayer::removeAllBuff() {
    forEachView(&CombatCardView::removeAllBuff);
}

void CombatPersonLayer::removeCacheNode() {
    removeTransient(*this);
    forEachView(&CombatCardView::removeCacheNode);
}

void CombatPersonLayer::settle() {
    // Cancelled before the views settle, because `CombatCardView::settle` counts on its timers
    // being gone, and a delayed hit must not land afterwards.
    for (std::string_view group : {kFieldTimers, kFighterTimers})
        SchedulerManager::fun_Instance().fun_RemoveScheduler(group);
    releaseAll();
    forEachView(&CombatCardView::settle);
}

void CombatPersonLayer::startActions(const FightSchedule::Rows& rows) {
    for (const CombatBaseActionEntity& row : rows)
        startAction(row);
}

void CombatPersonLayer::startAction(const CombatBaseActionEntity& row) {
    CombatCardView* view = findView(row.id);
    const auto* skill = row.as<CombatSkillAttackAction>();
    // An attacker that is dead or unknown never reaches a marker, so the attack is reported as cut
    // here under its action id. Other rows still reach a dead fighter's view.
    if ((skill || row.as<CombatNormalAttackAction>()) && (!view || view->hero().isDead())) {
        attackCut(row.actionId);
        return;
    }
    if (!view)
        return;
    if (const auto* gain = row.as<CombatEnergyAction>())
        noteEnergy(view->side(), gain->currentEnergy, row.serial);
    view->hero().play(row);
    // Live, a rival's ultimate does not dim the field, but the hook is told of ultimates from both
    // sides.
    if (skill && skill->bigSkill) {
        if (style_.isReplay || view->side() == FighterSide::Own)
            initSkillShader(*view);
        tell(hooks_.autoBigSkillDelegate, row.id);
    }
}

std::int64_t CombatPersonLayer::noteEnergy(FighterSide side, std::int64_t energy, int serial) {
    Team& told = team(side);
    // Rows may report late. If serial 12 has set 300, a row of serial 9 with 250 changes nothing
    // and gets 300 back; an equal serial overwrites.
    if (serial >= told.energySerial) {
        told.energy = energy;
        told.energySerial = serial;
    }
    return told.energy;
}

void CombatPersonLayer::after(double delay, std::function<void()> fn) {
    // Without a delay `fn` runs before this returns. Otherwise it joins the field's timer group,
    // which `settle` cancels.
    if (delay > 0)
        scheduler::performWithDelayGlobal(*this, std::move(fn), delay, kFieldTimers);
    else
        fn();
}

void CombatPersonLayer::keyFrameReached(CombatCardView& attacker, const CombatBaseActionEntity& attack) {
    const auto* skill = attack.as<CombatSkillAttackAction>();
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): a card view is told of no other kind of attack.
    const std::vector<FighterId>& targets = skill ? skill->blows : attack.as<CombatNormalAttackAction>()->blows;
    // A skill brings its own effects, while a normal attack uses those of its fighter.
    const EffectRow* hitEffect = skill ? skill->hitEffectData : attacker.fighter().hitEffect;
    double flightTime = 0;
    if (const EffectRow* effect = skill ? skill->effectData : attacker.fighter().flyEffect) {
        const EffectFlight flight{*this, attacker, findViews(targets), *effect};
        const bool atEnemies = skill && skill->skillData->actionObject == kThrownAtEnemies;
        // A skill aimed at the enemies is given the front living rival of the attacker, or null if
        // none is left; other skills get null too.
        flightTime = skill ? flight.playSkill(atEnemies ? getFrontHero(opposite(attacker.side())) : nullptr)
                           : flight.playProjectiles();
    }
    // The id and the target list are copied, since `attack` is only borrowed for this call and the
    // landing may come later.
    after(flightTime, [this, id = attack.actionId, targets, hitEffect] { landHits(id, targets, hitEffect); });
}

void CombatPersonLayer::landHits(int actionId, const std::vector<FighterId>& targets, const EffectRow* hitEffect) {
    if (hitEffect) {
        for (CombatCardView* target : findViews(targets))
            target->initHitEffect(*hitEffect);
    }
    // With a hit effect whose key frame is 3, the action id is passed on 0.3 seconds after
    // landing; without one, at once.
    after(hitEffect ? keyMoment(*hitEffect) : 0, [this, actionId] { callPrevAction(actionId); });
}

void CombatPersonLayer::energyChanged(CombatCardView& view) {
    if (view.side() == style_.playerSide)
        tell(hooks_.energyChangeDelegate, view.hero().getEnergy());
}

void CombatPersonLayer::died(CombatCardView& view, const CombatBaseActionEntity& death) {
    const auto& kill = *death.as<CombatDieAction>();
    if (CombatCardView* killer = findView(kill.attacker)) {
        // The death has waited for its key frame, and meanwhile the pool may have moved on.
        const std::int64_t pool =
            killer->hero().isDead() ? kill.currentEnergy : noteEnergy(killer->side(), kill.currentEnergy, death.serial);
        // Played directly on the view, not through `startAction`, as this row is made here and
        // carries no serial.
        killer->hero().play({kKillRewardId, kill.attacker, CombatKillRewardAction{kill.energy, pool}});
    }
    if (view.side() == style_.playerSide)
        tell(hooks_.skillDeadDelegate, view.hero().getId());
}

void CombatPersonLayer::dropped(CombatCardView& view) {
    if (view.side() == FighterSide::Rival)
        tell(hooks_.rewardDelegate, view.toWorld({}), view.fighter().dropBox, view.fighter().dropGold);
}

void CombatPersonLayer::initSkillShader(CombatCardView& caster) {
    // A further ultimate during the dimming reuses the veil and does not slow the clock a second
    // time.
    if (!skillShaderLayer_) {
        auto& veil = add<Veil>(style_.isReplay ? 150 : 180);
        veil.setSize(kDimmingSize);
        veil.setZOrder(kBelowFighters);
        // Wider than any window, and held at the bottom middle of the screen however this field has scrolled, is
        // placed or is mirrored.
        veil.setAnchor(Anchor::bottom);
        veil.setAnchorIsPivotOnly(false);
        veil.setPosition(parent() ? toLocal(parent()->toWorld({kDesignSize.width / 2, 0})) : Vec2{});
        skillShaderLayer_ = veil;
        tell(hooks_.dimmingChanged, true);
        scheduler::performWithDelayGlobal(
            *skillShaderLayer_, [this] { slowDown(); }, kSlowDownDelay);
    }
    // Each ultimate restarts the wait: with casts at 0 and 0.4 seconds of timer time, the dimming
    // ends at 1.0, not 0.6.
    scheduler::unscheduleGlobal(dimmingEnd_);
    dimmingEnd_ = scheduler::performWithDelayGlobal(
        *this, [this] { endDimming(); }, kDimmingTime);
    updateColorAndSpeed(caster);
}

void CombatPersonLayer::slowDown() {
    Clock::fun_Instance().setTimeScale(kSlowTimeScale);
    // What was paused is kept, so that `restoreTime` can resume exactly that.
    pauseTagers_ = Engine::fun_Instance().pauseAllActions();
    tell(hooks_.actionsPaused);
    pause();
    // `pause` has just held the casters too, so they are set going again after it.
    for (CombatCardView* caster : findViews({inUltimate_.begin(), inUltimate_.end()}))
        caster->resume();
}

void CombatPersonLayer::restoreTime() {
    // Goes back to the chosen combat speed, which need not be 1.
    Clock::fun_Instance().setTimeScale(COMBAT_SPEED);
    // The exchange empties the list, so a second call has nothing left to resume.
    Engine::fun_Instance().resumeActions(std::exchange(pauseTagers_, {}));
}

void CombatPersonLayer::endDimming() {
    removeNode(skillShaderLayer_);
    restoreTime();
    resume();
    tell(hooks_.dimmingChanged, false);
}

void CombatPersonLayer::updateColorAndSpeed(CombatCardView& caster) {
    const FighterId id = caster.hero().getId();
    // Entered before the shading, so that the caster is passed over as a bystander.
    inUltimate_.insert(id);
    shadeBystanders(true);
    // The caster may still be grey from another fighter's ultimate.
    caster.displayShader(false);
    // Holds the id instead of the view. The id is erased first, so the caster counts as a
    // bystander again when the grey is lifted.
    const auto restore = [this, id] {
        inUltimate_.erase(id);
        shadeBystanders(false);
    };
    scheduler::performWithDelayGlobal(*this, restore, style_.isReplay ? 0.8 : 0.7);
}

void CombatPersonLayer::shadeBystanders(bool shaded) {
    forEachView([&](CombatCardView& view) {
        // The dead and those in an ultimate keep the shade they have.
        if (!view.hero().isDead() && !inUltimate_.contains(view.hero().getId()))
            view.displayShader(shaded);
    });
}

} // namespace qm
