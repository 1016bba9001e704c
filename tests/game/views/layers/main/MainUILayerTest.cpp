/*
 * Plays the main screen by taps and drags: the wheel of systems, the lock on one of them, and the
 * sign-in mark. State is changed from outside the screen, through the window shape, the player's
 * level or a server notice, and the scripted steps then check what the screen makes of it.
 */
#include "game/views/layers/main/MainUILayer.h"

#include "frame/managers/NetHandleManager.h"
#include "game/data/UserInfo.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

using MainUILayerTest = GameTest;

TEST_F(MainUILayerTest, TheTapAreasLieOnTheWheelAtEveryWindowShape) {
    for (const char* window : {"1136x640", "1024x768"}) {
        SCOPED_TRACE(window);
        start({.window = WindowSize::parse(window), .player = "rookie"});
        game->enter();
        play("tap 80 150");
        play("wait 1");
        play("expect picture main_ui/title_font0.png");
        // Each in the lower left corner of its area: right, top, left.
        play("tap 655 120");
        play("expect text 开启天梯");
        // The words must be gone before the next tap, which should bring up the same ones; a
        // leftover would pass for its result.
        play("expect no text 开启天梯");
        play("tap 335 295");
        play("expect text 开启天梯");
        play("tap 655 120");
        play("expect text 开启遭遇战");
        play("tap 90 120");
        play("expect picture main_ui/title_font2.png");
    }
}

TEST_F(MainUILayerTest, ALockGoesWhenTheScreenIsEnteredAtTheSystemsLevel) {
    enterAs("veteran", {{"level", 19}});
    play("drag 500 530 300 530");
    play("expect picture main_ui/title_font2.png");
    play("drag 500 530 300 530");
    play("expect picture main_ui/locked.png");
    // The level is raised behind the screen's back, from 19 to 20, so the lock goes only when the
    // screen is entered again. The trip to the bag and back does that.
    userInfo().level = 20;
    play("tap picture top_ui/bag_n.png");
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen Main");
    play("expect no picture main_ui/locked.png");
}

TEST_F(MainUILayerTest, TheSignInMarkGoesWithTheRewardAndIsBackTheNextDay) {
    const auto notify = [](int isAttend) {
        NetHandleManager::fun_Instance()
            .fun_GetNetHandle(NetModule::loginaward::name)
            .fun_Notify({.action = std::string(NetModule::loginaward::loginawarditem_back.name),
                         .data = Value{{"isAttend", isAttend}, {"attendCount", isAttend}, {"dayCount", 7}}.dump()});
    };
    enterAs("rookie");
    notify(0);
    play("expect widget NewMark");
    notify(1);
    play("expect no widget NewMark");
    // The first restart shows that the mark stays away within the same day. The clock then skips
    // 86400 seconds, one full day, and the next start has to show it again.
    for (const char* step : {"restart", "enter", "expect screen Main", "expect no widget NewMark", "skip 86400",
                             "restart", "enter", "expect widget NewMark"})
        play(step);
}

} // namespace
} // namespace qm
