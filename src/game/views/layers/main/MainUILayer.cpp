/*
 * Turns touches into the wheel's angle and decides what a tap opens. A touch stops the run-on and
 * each move adds to the angle; its end stores the tapped area and starts an update timer. The
 * timer slows the wheel until it is nearly still, then settles it: the nearest rest, or the
 * neighbour that was tapped, goes to the top, and title, background and selection follow. A tap
 * takes the same path, with no speed, so it settles at the first update.
 */
#include "game/views/layers/main/MainUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/UserConfigManager.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/home/HomeInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/MainLogic.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/main/HomeBackground.h"
#include "game/views/layers/main/MenuCircleLayer.h"
#include "game/views/layers/menu/NewMark.h"

#include <cmath>

namespace qm {
namespace {

/// What is at the top when the wheel rests.
struct Rest {
    double degrees;
    int sector;
    const char* title;
};

constexpr int kRestCount = MenuCircleLayer::kSectors;
// The index times 60 gives the angle. Sectors are numbered clockwise, so turning the wheel
// clockwise by 60 degrees brings up sector 6, not 2.
constexpr Rest kRests[kRestCount] = {
    {0, 1, "main_ui/title_font0.png"},   {60, 6, "main_ui/title_font4.png"},  {120, 5, "main_ui/title_font6.png"},
    {180, 4, "main_ui/title_font5.png"}, {240, 3, "main_ui/title_font1.png"}, {300, 2, "main_ui/title_font2.png"},
};

constexpr Vec2 kWheelPlace{480, 0};
constexpr Vec2 kTitlePlace{485, 220};
constexpr Vec2 kMaskPlace{480, 70};
constexpr Vec2 kGiftPlace{920, 423};
constexpr Vec2 kSignInPlace{920, 506};
constexpr double kSideMarkScale = 2;

constexpr Rect kLeftArea{{85, 60}, {200, 200}};
constexpr Rect kTopArea{{330, 290}, {300, 200}};
constexpr Rect kRightArea{{650, 60}, {200, 200}};
constexpr double kTapSlack = 15;

constexpr double kPointsPerDegree = 5;
constexpr double kAudibleStep = 3;
constexpr double kFriction = 0.95;
constexpr double kSettlingDegrees = 2;
constexpr double kCatchDegrees = 30;
constexpr double kRingSeconds = 30;
constexpr double kSnapSeconds = 0.5;
constexpr double kTitleFadeSeconds = 0.3;
constexpr double kSwitchSeconds = 0.1;
constexpr double kBarSeconds = 0.5;

/// The index of the rest that catches the wheel at an angle from 0 to 360.
int restNear(double degrees) {
    for (int rest = 1; rest < kRestCount; ++rest) {
        if (std::abs(degrees - kRests[rest].degrees) < kCatchDegrees)
            return rest;
    }
    return 0;
}

Button& addSideButton(Node& parent, std::string_view picture, Vec2 place, std::function<void()> action) {
    return ui::createButton({.norPic = picture, .pressZoom = true, .pos = place, .parent = &parent},
                            onRelease([action = std::move(action)] {
                                playEffect(Effect::FunctionButton);
                                action();
                            }));
}

} // namespace

MainUILayer::MainUILayer() : BaseLayer(kScreen) {
    mIsRemove = false;
    uiTipsData = NativeDbManager::fun_Instance().loadUiTips("interface");
    background_ = add<HomeBackground>();
    addWheel();
    addSideButtons();
    // A cancelled touch still has to let the wheel settle, but it opens nothing.
    listenTouches({.began = [this](const Touch& touch) { return onTouchBegan(toLocal(touch.location)); },
                   .moved = [this](const Touch& touch) { onTouchMove(toLocal(touch.location)); },
                   .ended = [this](const Touch& touch) { onTouchEnded(tappedArea(toLocal(touch.location))); },
                   .cancelled = [this](const Touch&) { onTouchEnded(TapArea::None); },
                   .swallow = true});
}

void MainUILayer::addWheel() {
    // This ring turns by itself all the time, apart from the wheel that the player drags.
    addAt<Sprite>(kWheelPlace, "main_ui/menubg_3.png").run(act::forever(act::rotateBy(kRingSeconds, 360)));
    menu = addAt<MenuCircleLayer>(kWheelPlace);
    spTxt = ui::createSprite({.pic = kRests[0].title, .anchor = Anchor::bottom, .pos = kTitlePlace, .parent = this});
    addAt<Sprite>(kMaskPlace, "main_ui/mask.png");
}

void MainUILayer::addSideButtons() {
    btnGifts = addSideButton(*this, "main_ui/gifts_n.png", kGiftPlace, [] { logic<MainLogic>().fun_LootGiftBox(); });
    // The mark is a child of the button, so it shows and hides with it. The sign-in mark below is
    // a child of the screen and is kept in its own handle.
    btnGifts->addAt<NewMark>(btnGifts->size().center(), kSideMarkScale);
    btnGifts->setVisible(false);

    addSideButton(*this, "main_ui/event_n.png", kSignInPlace, [] {
        rootContainer().fun_Show("LoginAward");
        logic<MainLogic>().fun_SendLoginaward();
    });
    auto& options = UserConfigManager::fun_Instance();
    // This comes before the flag is read, so that the mark depends on the checked state.
    options.checkIsGotLoginAward();
    if (options.Data.isGotloginAward == 0)
        effect_NewMsg_Signin = addAt<NewMark>(kSignInPlace, kSideMarkScale);
}

void MainUILayer::init_statusUi() {
    btnGifts->setVisible(player().HomePlayer->hasGift);
}

void MainUILayer::fun_enter(int) {
    logic<TaskLogic>().selectItemIndex = {};
    fun_onEnterAction(kSwitchSeconds);
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::MenuEnter, kBarSeconds);
    // The screen is kept while others are open, so the player's level may have risen since the
    // locks were last looked at.
    menu->update_Lock();
    offerTutorialSteps();
}

void MainUILayer::offerTutorialSteps() {
    tutorial().show_newer(MenuCircleLayer::getMenuNewId());
    tutorial().show_newer({TutorialStep::Opening, TutorialStep::FirstBattle, TutorialStep::WearEquipment,
                           TutorialStep::WheelAfterFailure, TutorialStep::ContinueAdventure, TutorialStep::HeroBadge,
                           TutorialStep::MailButton, TutorialStep::TaskButton, TutorialStep::ChaptersAfterTasks,
                           TutorialStep::HomeLesson, TutorialStep::RecruitFromFragments, TutorialStep::RecruitWheel,
                           TutorialStep::HomeTaskLesson, TutorialStep::StarUp});
}

void MainUILayer::fun_exit(int) {
    // A wheel that is still running must not open a sector from behind the next screen.
    mClickIndex = TapArea::None;
    fun_onExitAction(kSwitchSeconds);
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::MenuExit, kBarSeconds);
}

MainUILayer::TapArea MainUILayer::areaAt(Vec2 point) {
    // The areas leave gaps: a point at x = 300 lies between left and top and belongs to none.
    if (kLeftArea.contains(point))
        return TapArea::Left;
    if (kTopArea.contains(point))
        return TapArea::Top;
    return kRightArea.contains(point) ? TapArea::Right : TapArea::None;
}

bool MainUILayer::onTouchBegan(Vec2 point) {
    // One finger at a time: a second one is refused until the first has ended or been cancelled.
    if (std::exchange(touched_, true))
        return false;
    mDragging = true;
    mBeginTouch = mTouchPoint = point;
    // Without this, a finger that lands on a running wheel and does not move would pass on the old
    // speed when it lifts.
    mMoveLen = 0;
    mPlayMoveSound = false;
    spTxt->stopAllActions();
    spTxt->run(act::fadeOut(kTitleFadeSeconds));
    tutorial().visible_newer(false);
    return true;
}

void MainUILayer::onTouchMove(Vec2 point) {
    const Vec2 move = point - std::exchange(mTouchPoint, point);
    // Upwards turns the wheel clockwise on its left side, and the other way on its right.
    const double lift = point.x > kWheelPlace.x ? -move.y : move.y;
    // The larger direction counts alone. On the right side a move of (3, -10) gives a lift of 10,
    // which turns the wheel clockwise by 2 degrees.
    turn(std::abs(move.x) < std::abs(move.y) ? lift : move.x);
    mPlayMoveSound |= std::abs(mMoveLen) > kAudibleStep;
}

MainUILayer::TapArea MainUILayer::tappedArea(Vec2 end) const {
    const Vec2 way = end - mBeginTouch;
    // Both ends must also lie in the same area, so a short move across an edge is no tap.
    const bool stayed = std::abs(way.x) < kTapSlack && std::abs(way.y) < kTapSlack;
    return stayed && areaAt(end) == areaAt(mBeginTouch) ? areaAt(end) : TapArea::None;
}

void MainUILayer::onTouchEnded(TapArea tapped) {
    if (mPlayMoveSound)
        playEffect(Effect::RollRoulette);
    mClickIndex = tapped;
    touched_ = mDragging = false;
    // A touch can begin and end between two updates, before the old timer has seen it. Stopping
    // that timer here keeps two from turning the wheel at once.
    scheduler::unscheduleGlobal(schedulerDeaccelerate);
    schedulerDeaccelerate = scheduler::scheduleUpdateGlobal(*this, [this](double) { deaccelerateScrolling(); });
}

void MainUILayer::turn(double step) {
    // The step is kept because the run-on takes its next step from it.
    mMoveLen = step;
    rota += step / kPointsPerDegree;
    menu->Ref_Rotation(rota);
}

void MainUILayer::deaccelerateScrolling() {
    // Either a new touch holds the wheel or the last update settled it; in both cases the timer
    // ends here, one update later.
    if (mDragging) {
        if (menu->selectedSector() == kRests[0].sector)
            tutorial().visible_newer(true);
        scheduler::unscheduleGlobal(schedulerDeaccelerate);
        return;
    }
    turn(mMoveLen * kFriction);
    // The limit of 2 degrees is a step of 10 points. A last drag step of 20 points falls below it
    // after 14 updates.
    if (std::abs(mMoveLen / kPointsPerDegree) < kSettlingDegrees)
        settle();
}

void MainUILayer::settle() {
    mDragging = true;
    // With rest 0 at the top, a tap on the left gives index 1, sector 6, and one on the right
    // gives -1, which wraps to 5, sector 2.
    const int neighbour = mClickIndex == TapArea::Left ? 1 : mClickIndex == TapArea::Right ? -1 : 0;
    const Rest& rest = kRests[(restNear(floorMod(rota, 360)) + neighbour + kRestCount) % kRestCount];
    if (mClickIndex != TapArea::None) {
        menu->fun_MenuClick(rest.sector);
        tutorial().show_newerEnd(MenuCircleLayer::getMenuNewId());
    }
    // The angle jumps to the rest while the picture still turns, so a touch during the snap goes
    // on from the rest.
    rota = rest.degrees;
    menu->Ref_RotationByAction(rota, kSnapSeconds);
    menu->SelectIndex(rest.sector, kSnapSeconds);
    spTxt->setPicture(rest.title);
    spTxt->stopAllActions();
    spTxt->run(act::fadeIn(kSnapSeconds));
    background_->show(rest.sector, kSnapSeconds);
}

} // namespace qm
