/*
 * Directs a replay from loading to result, leaving the drawing to its child layers. initCombatInfo
 * and initResultData come first, since initLayer reads the kept reply and kind. The battlefield
 * reports when it starts, which starts the countdown, and when its log is played. That report or
 * the end of the countdown leads to endCombat, which after a pause replaces the fight's layers
 * with the result page.
 */
#include "game/views/layers/combat/pvp/PVPCombatFightLayer.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/PVPCombatLogic.h"
#include "game/views/layers/combat/public/CombatEffects.h"
#include "game/views/layers/combat/pvp/PVPCombatMenuLayer.h"
#include "game/views/layers/combat/pvp/PVPCombatPersonLayer.h"
#include "game/views/layers/combat/pvp/PVPCombatResultLayer.h"
#include "game/views/layers/combat/pvp/PVPCombatSkillLayer.h"
#include "game/views/layers/container/LayerContainer.h"

namespace qm {
namespace {

// Drawing order from back to front: the result lies over everything else.
enum Depth { kSceneZ, kFieldZ, kSkillZ, kMenuZ, kBannerZ, kResultZ };

constexpr Vec2 kFieldPlace{-43.65, 119.3};
constexpr double kMenuY = 558;
constexpr double kTimeUpDelay = 1.5;
constexpr double kResultDelay = 2;

} // namespace

PVPCombatFightLayer::PVPCombatFightLayer(PVPCombatLogic& logic) : BaseLayer(kScreen), logic_(logic) {
    layerContainer().hideFrame();
    addBackgrounds();
    menuLayer_ = addAt<PVPCombatMenuLayer>({0, kMenuY});
    menuLayer_->setZOrder(kMenuZ);
}

void PVPCombatFightLayer::addBackgrounds() {
    // Moves the backdrops left by half of the extra width, so they begin at the window's edge and
    // not at the design area's.
    const double left = -gameManager().HalfWidthInterval;
    ui::createSprite(
        {.pic = "common/combat_scene/3.png", .anchor = Anchor::topLeft, .pos = {left, 640}, .parent = this});
    ui::createSprite(
        {.pic = "common/combat_scene/2.png", .anchor = Anchor::topLeft, .pos = {left, 640}, .parent = this});
    ui::createSprite(
        {.pic = "common/combat_scene/1.png", .anchor = Anchor::bottomLeft, .pos = {left, 0}, .parent = this});
}

void PVPCombatFightLayer::initCombatInfo(int ownPic, const std::string& ownName, int rivalPic,
                                         const std::string& rivalName) {
    menuLayer_->initLayer(ownPic, ownName, rivalPic, rivalName);
}

void PVPCombatFightLayer::initResultData(PvpKind kind, PvpFightReply reply) {
    kind_ = kind;
    rData_ = std::move(reply);
}

void PVPCombatFightLayer::initLayer(std::string screen, int result, int side) {
    returnType = std::move(screen);
    result_ = result;
    // A copy, because the battlefield takes the fight over while rData_ must stay whole for the
    // result page. A reply without a fight gives two empty sides, which the battlefield reports as
    // already played.
    PvpFight fight = rData_.fight.value_or(PvpFight{});
    const bool mirrored = side == 1;
    const FighterSide playerSide = mirrored ? FighterSide::Rival : FighterSide::Own;

    // The skill layer shows the player's own fighters, which are the log's rivals when mirrored.
    // It has to exist before the battlefield, whose hooks call into it, and to read its side
    // before the fight is moved away below.
    skillLayer_ = add<PVPCombatSkillLayer>(mirrored ? fight.rival : fight.self, kind_);
    skillLayer_->setZOrder(kSkillZ);
    CombatPersonLayer::Hooks hooks{
        .energyChangeDelegate = [this](std::int64_t pool) { skillLayer_->energyChangeDelegate(pool); },
        .skillDeadDelegate = [this](FighterId id) { skillLayer_->DeadDelegate(id); },
        .autoBigSkillDelegate = [this](FighterId id) { skillLayer_->spendUltimate(id); },
        .actionsPaused = [this] { skillLayer_->resumeButtons(); },
    };
    PVPCombatPersonLayer::Events events{.started = [this] { started(); }, .played = [this] { endCombat(); }};
    personLayer_ = add<PVPCombatPersonLayer>(playerSide, std::move(hooks), std::move(events));
    personLayer_->setZOrder(kFieldZ);
    personLayer_->setSize(kDesignSize);
    personLayer_->setAnchor(Anchor::bottom);
    personLayer_->setAnchorIsPivotOnly(true);
    personLayer_->setPosition(kFieldPlace);
    // The negative scale flips the field around its bottom middle, the anchor set above.
    if (mirrored) {
        personLayer_->setScaleX(-1);
        personLayer_->setPositionX(kFieldPlace.x + gameManager().HalfWidthInterval);
    }
    // Comes last: with an empty side this calls endCombat before it returns, and that needs
    // personLayer_ to be set.
    personLayer_->initLayer(std::move(fight));
}

void PVPCombatFightLayer::after(double delay, std::function<void()> fn) {
    scheduler::performWithDelayGlobal(*this, std::move(fn), delay);
}

// The countdown begins only once the fighters stand, so loading takes nothing from the replay's
// time.
void PVPCombatFightLayer::started() {
    menuLayer_->startTimer([this] { timeEnded(); });
    showStartBanner(*this, kBannerZ);
}

// The field stops at its next step, and the fight ends 1.5 seconds later. If the log's own end
// gets there first, the later call falls through in endCombat.
void PVPCombatFightLayer::timeEnded() {
    personLayer_->setTimeEnded();
    after(kTimeUpDelay, [this] { endCombat(); });
}

void PVPCombatFightLayer::endCombat() {
    // The log and the time may both run out; the fight ends once.
    if (std::exchange(ended_, true))
        return;
    // Stops both clocks before the winners pose, so no further tick is played during the wait for
    // the result page.
    menuLayer_->stopScheduler();
    personLayer_->stopScheduler();
    personLayer_->endCombat(result_ == 1);
    after(kResultDelay, [this] { initResult(); });
}

// The fight's layers go before the result page comes. An encounter is settled with the server
// first, and this binds only the refusal; other kinds fill the page at once from the kept reply.
void PVPCombatFightLayer::initResult() {
    removeNode(menuLayer_);
    removeNode(personLayer_);
    removeNode(skillLayer_);
    resultLayer_ = add<PVPCombatResultLayer>(returnType);
    resultLayer_->setZOrder(kResultZ);
    // The server booked the fight when it pushed it: a refused settle still shows the result.
    if (kind_ == PvpKind::Encounter)
        logic_.fun_ResultSend().onRefused(*this, [this] { fillResult(); });
    else
        fillResult();
}

// Does nothing while there is no result page. A repeated call is harmless too, as the page accepts
// one filling.
void PVPCombatFightLayer::fillResult() {
    if (resultLayer_)
        resultLayer_->layerInit(kind_, rData_);
}

// Releases the sheets and figures that the battlefield and the result page loaded as temporary,
// then runs the common exit.
void PVPCombatFightLayer::fun_exit(int) {
    SpriteFramesManager::fun_Instance().fun_RemoveTempSpriteFramesFiles();
    ArmatureManager::fun_Instance().fun_RemoveTempArmatureFiles();
    fun_onExitActionWith();
}

} // namespace qm
