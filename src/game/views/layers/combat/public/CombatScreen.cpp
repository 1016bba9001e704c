/*
 * Runs a battle from loading to exit by joining the simulation in combatMain_ to the layers that
 * draw it. prevLoadCardArmature takes the plan and starts the preload, whose end calls initLayer
 * to build the layers and the first wave. A wave then goes from addRivals through loadedFinish,
 * which starts the engine, and onTick to waveEndHandle; a later wave is brought on by nextCombat.
 * Log groups from the engine are filed with personLayer_ and played tick by tick. While
 * isWaveChange_ is set, clicks on the energy buttons are disabled and automatic ultimates are
 * withheld.
 */
#include "game/views/layers/combat/public/CombatScreen.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "game/views/layers/combat/public/CombatBackground.h"
#include "game/views/layers/combat/public/CombatGoodsLayer.h"
#include "game/views/layers/combat/public/CombatPauseLayer.h"
#include "game/views/layers/combat/public/CombatPersonLayer.h"
#include "game/views/layers/combat/public/CombatSkillLayer.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/public/layer/GameLoadingLayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/TextureCache.h"
#include "rules/combat/CombatCardHelp.h"
#include "util/Random.h"

namespace qm {
namespace {

constexpr Vec2 kFieldPlace{0, 100.8};
constexpr double kCameraPeriod = 0.05;
// One step each period gives 8 / 0.05 = 160 units a second. Each move lasts exactly one period, so
// the steps join without a halt.
constexpr double kCameraStep = 8;

constexpr double kSceneEffectDelay = 2;
/// From the making of a wave's fighters to its start, and from its start to the opening of the skill bar.
constexpr double kWaveStartDelay = 0.5;
constexpr double kMarchInTime = 1.4;
constexpr double kCleanUpDelay = 1;
/// Long enough for an ultimate that ends a wave to be seen landing; short enough for its drops to be collected.
constexpr double kLastRowsDelay = 1.4;

} // namespace

void CombatScreen::EngineTimer::start(std::string_view key, double period, Callback callback) {
    // The engine has one timer at most, so a start replaces the one before.
    cancel();
    timer_ = scheduler::scheduleGlobal(owner_, std::move(callback), period, key);
}

void CombatScreen::EngineTimer::cancel() {
    scheduler::unscheduleGlobal(timer_);
}

void CombatScreen::EngineTimer::setTimeScale(double scale) {
    Clock::fun_Instance().setTimeScale(scale);
}

// timer_ is declared ahead of combatMain_ in the class, and so is already built when the engine is
// given it; that order must stay.
CombatScreen::CombatScreen(const ScreenTraits& traits, CombatHostLogic& host, LOGIC hostId)
    : BaseLayer(traits),
      host_(host),
      hostId_(hostId),
      combatMain_({staticData(), [](int most) { return random(most); }, CombatCardHelp::fun_Instance(), timer_}) {
    goodsLayer_ = addChild(std::make_unique<CombatGoodsLayer>(host), kGoodsZ);
    pauseLayer_ = addChild(std::make_unique<CombatPauseLayer>(host), kPauseZ);
}

TimerId CombatScreen::after(double delay, std::function<void()> fn) {
    return scheduler::performWithDelayGlobal(*this, std::move(fn), delay, fun_GetId());
}

void CombatScreen::setLoadingLayer(GameLoadingLayer& loading) {
    loadingLayer_ = loading;
}

void CombatScreen::prevLoadCardArmature() {
    const auto report = [this](const std::string& text, int percent) {
        if (loadingLayer_) {
            loadingLayer_->RefreshInfo(text);
            loadingLayer_->RefreshPro(percent);
        }
    };
    // Kept as a member because nextCombat reads the later waves from it.
    plan_ = plan();
    // A battle's load holds the most at once. The screens kept hidden behind it for the way back give the pixels of
    // their pictures back meanwhile, and take them again when they are shown.
    const Canvas& canvas = Engine::fun_Instance().canvas();
    TextureCache::fun_Instance().releaseHidden([&](const Texture& texture) { return canvas.shows(texture); });
    gameManager().SyncImageLogic = hostId_;
    // Assigned before start is called, since ResourceLoadBack passes arrivals on through this
    // handle.
    preload_ = add<CombatPreload>(plan_, report, [this] { initLayer(); });
    preload_->start();
}

void CombatScreen::ResourceLoadBack() {
    if (preload_)
        preload_->fileLoaded();
}

void CombatScreen::initLayer() {
    removeNode(preload_);
    dialogContainer().fun_CloseLayer();
    // The plan needs at least one wave, as at(0) throws on an empty list.
    const CombatMain::Fighters fighters = combatMain_.initData(plan_.self, plan_.waves.at(0), 1);

    background_ = addChild(std::make_unique<CombatBackground>(plan_.scene), kSceneZ);
    after(kSceneEffectDelay, [this] { background_->startEffects(); });
    scheduler::scheduleGlobal(
        *this, [this](double) { moveCamera(); }, kCameraPeriod, fun_GetId());
    // Made before the field, whose hooks use skillLayer_ without checking it.
    skillLayer_ = addChild(std::make_unique<CombatSkillLayer>(host_, fighters.self, earnedStars()), kSkillZ);
    addField();
    personLayer_->addFighters(fighters.self, FighterSide::Own);
    addRivals(fighters.rival);

    AudioManager::fun_Instance().fun_playCustomMusic("pve");
    layerContainer().hideFrame();
    battleBuilt();
}

void CombatScreen::addField() {
    // Each hook finds its layer through this at the time of the call. Dimming pauses the fight in
    // the engine as well as on the field, and the skill buttons are set moving again because the
    // dimming has paused all actions.
    CombatPersonLayer::Hooks hooks{
        .energyChangeDelegate = [this](std::int64_t pool) { skillLayer_->energyChangeDelegate(pool); },
        .skillDeadDelegate = [this](FighterId id) { skillLayer_->DeadDelegate(id); },
        .rewardDelegate = [this](Vec2 at, int boxes, Amount gold) { goodsLayer_->deadDelegate(at, boxes, gold); },
        .dimmingChanged = [this](bool dimmed) { dimmed ? combatMain_.pauseFight() : combatMain_.resumeFight(); },
        .actionsPaused = [this] { skillLayer_->resumeButtons(); },
    };
    personLayer_ = addAt<CombatPersonLayer>(kFieldPlace, CombatPersonLayer::Style{}, std::move(hooks));
    personLayer_->setZOrder(kFieldZ);
}

void CombatScreen::addRivals(const std::vector<CombatCommonCardEntity>& rivals) {
    personLayer_->addFighters(rivals, FighterSide::Rival);
    after(kWaveStartDelay, [this] { loadedFinish(); });
}

void CombatScreen::nextCombat() {
    // Rows that still wait must be played before addFighters retires the rival views that they act
    // on.
    playLastRows();
    // Waves count from 1: wave 2 reads index 1, and a number beyond the last wave throws.
    const CombatLineup& rivals = plan_.waves.at(static_cast<std::size_t>(currentCombatWave_ - 1));
    // An empty own line-up goes in and only the rivals are taken out, so the own views stay on the
    // field.
    addRivals(combatMain_.initData({}, rivals, currentCombatWave_).rival);
}

void CombatScreen::initStartEffect() {
    showStartBanner(*this, kStoryZ);
}

void CombatScreen::loadedFinish() {
    if (currentCombatWave_ == 1) {
        initStartEffect();
        // Later waves arrive with the change still set by waveEndHandle. The first has no wave
        // before it, so the change is set here if the subclass asks for it.
        if (firstWaveHeld()) {
            setWaveChange(true);
            skillLayer_->energyEffectDisplay(false);
        }
    }
    const auto file = [this](const std::string& group) {
        if (!group.empty())
            personLayer_->file(CombatTickGroup::read(Value::parse(group), staticData()));
    };
    startEngine({[this](int tick) { onTick(tick); }, file, [this](WaveResult result) { waveEndHandle(result); }});
    // Ends the change for every wave, held or not, and applies an auto combat choice made
    // meanwhile. waveUnderWay comes last so that the subclass finds the skill bar open.
    after(kMarchInTime, [this] {
        setWaveChange(false);
        skillLayer_->energyEffectDisplay(true);
        waveUnderWay();
    });
}

void CombatScreen::onTick(int tick) {
    personLayer_->playTick(tick);
    ticked(tick);
    const auto own = personLayer_->living(FighterSide::Own);
    if (own.empty())
        return;
    // The list runs from rear to front, so own.front() is the rearmost fighter. A new gap replaces
    // what is left of the old distance; a gap of 0 lets that run out.
    if (const double gap = cameraGap(own.front()->toWorld({}).x, own.back()->toWorld({}).x); gap > 0)
        needMoveDistance_ = gap;
}

void CombatScreen::moveCamera() {
    if (needMoveDistance_ <= 0)
        return;
    // The camera moves in whole steps: a distance of 20 goes to 12, 4 and -4, which makes 24 in
    // all. The field, the goods and the background get the same step and period.
    needMoveDistance_ -= kCameraStep;
    personLayer_->run(act::moveBy(kCameraPeriod, {-kCameraStep, 0}));
    goodsLayer_->moveGoods(kCameraStep, kCameraPeriod);
    background_->scroll(kCameraStep, kCameraPeriod);
}

void CombatScreen::waveEndHandle(WaveResult result) {
    setWaveChange(true);
    ++currentCombatWave_;
    after(kCleanUpDelay, [this] {
        personLayer_->removeAllBuff();
        personLayer_->removeCacheNode();
        skillLayer_->energyEffectDisplay(false);
        waveSwept();
    });
    // Comes 0.4 s after the sweep above, so what these rows show is not cut off by its
    // removeCacheNode.
    after(kLastRowsDelay, [this] { playLastRows(); });
    waveEnded(result);
}

void CombatScreen::playLastRows() {
    personLayer_->releaseAll();
    // Follows the release, so that buffs added by the last rows go too.
    personLayer_->removeAllBuff();
}

void CombatScreen::setWaveChange(bool changing) {
    isWaveChange_ = changing;
    skillLayer_->energyClickEnabled(!changing);
    // autoCombat_ itself is left as it was. With it on, the engine gets (false, false) during a
    // change and (true, true) after it.
    combatMain_.setAutoCombat(autoCombat_ && !changing, !changing);
}

void CombatScreen::setAutoCombat(bool on) {
    autoCombat_ = on;
    // During a change the choice is only stored; setWaveChange(false) passes it on.
    if (!isWaveChange_)
        combatMain_.setAutoCombat(on, true);
}

std::optional<FighterId> CombatScreen::getSelfSkillCard() const {
    const CombatCard* card = combatMain_.getSelfSkillCard();
    return card ? std::optional(card->id) : std::nullopt;
}

void CombatScreen::combatPause() {
    pauseLayer_->setVisible(true);
    Clock::fun_Instance().setPaused(true);
}

void CombatScreen::combatResume() {
    pauseLayer_->setVisible(false);
    Clock::fun_Instance().setPaused(false);
}

void CombatScreen::leaveBattle() {
    // The clock is shared by the whole engine, so the pause is lifted before another screen comes
    // on.
    combatResume();
    fightContainer().leave(std::string(returnType));
}

void CombatScreen::fun_exit(int) {
    // The files that the preload took as temporary go with the battle: its sprite sheets, the
    // rivals' skeletons, and the own ones if selfKeep was Temporary.
    SpriteFramesManager::fun_Instance().fun_RemoveTempSpriteFramesFiles();
    ArmatureManager::fun_Instance().fun_RemoveTempArmatureFiles();
    // Timers are removed by group: the screen's own, which `after` uses, and those of the field
    // and the fighters.
    for (std::string_view group : {fun_GetId().c_str(), kFieldTimers, kFighterTimers})
        SchedulerManager::fun_Instance().fun_RemoveScheduler(group);
    AudioManager::fun_Instance().fun_playerMusic();
    fun_onExitActionWith();
}

void CombatScreen::exiting() {
    // Covers a way out that does not pass through leaveBattle, since a clock left paused would
    // outlast this screen.
    Clock::fun_Instance().setPaused(false);
}

} // namespace qm
