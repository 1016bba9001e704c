/*
 * Checks the native interface pieces that game scripts call: the busy indicator, toasts, picture
 * loading, the tips strip and web pages. Most of them act over time, so the tests call them, let
 * the engine's clock run and then look at the scene, the overlay or the reports.
 */
#include "platform/native/gm/GameDynamic.h"
#include "platform/native/ui/ImageSync.h"
#include "platform/native/ui/TipsScrollView.h"
#include "platform/native/ui/Toast.h"
#include "platform/native/ui/Wait.h"
#include "platform/native/ui/WebView.h"
#include "tests/support/EngineTest.h"

namespace qm::ui {
namespace {

using NativeUiTest = EngineTest;

TEST_F(NativeUiTest, BusyIndicatorAndLockEachHoldTouchesBack) {
    int taps = 0;
    scene().listenTouches({.ended = [&](const Touch&) { ++taps; }});
    wait::show();
    wait::show();
    wait::lock();
    // The indicator and the lock are held apart: hiding the one leaves the lock in force, and
    // unlocking later leaves the indicator shown. Either alone stops the taps.
    wait::hide();
    tap({10, 10});
    wait::show();
    wait::unlock();
    tap({10, 10});
    EXPECT_EQ(taps, 0);

    // Nobody hides the indicator this time; it gives up by itself within 31 seconds and lets
    // touches through again.
    wait(31);
    EXPECT_FALSE(wait::isShow());
    tap({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(NativeUiTest, ToastOutlivesItsSceneAndFadesDuringAPause) {
    pop::show("先");
    pop::show("后");
    // The toast hangs in the overlay, not in the scene, so a new scene leaves it alone, and its
    // time runs on while the clock is paused.
    engine.runScene();
    clock.setPaused(true);
    wait(1);
    EXPECT_EQ(pop::text(), "后");
    wait(1);
    EXPECT_EQ(engine.overlay().childCount(), 0U);
}

TEST_F(NativeUiTest, ImageSyncReportsEveryPathOnceAndLater) {
    makePicture("a.png", 4, 4);
    assets.write("damaged.png", "no picture");
    int reports = 0;
    ImageSync::fun_Instance().onLoaded = [&] { ++reports; };
    for (const char* path : {"a.png", "a.png", "damaged.png", "absent.png"})
        ImageSync::fun_Instance().add(path);
    // No report may come from inside add(), or a caller would hear of a picture before it has
    // finished asking.
    EXPECT_EQ(reports, 0);
    wait(1);
    ImageSync::fun_Instance().add("a.png");
    wait(1);
    // Five requests, five reports: repeated, damaged and absent pictures count too, so a caller
    // waiting for a number of them never hangs. Only the last two kinds leave a problem.
    EXPECT_EQ(reports, 5);
    EXPECT_EQ(takeProblems().size(), 2U);
}

TEST_F(NativeUiTest, TipsShowInTurn) {
    auto& strip = scene().add<TipsScrollView>(Size(500, 60), 4, 30);
    for (const char* tip : {"甲", "乙", "乙"})
        strip.pushTip(tip);
    for (const char* expected : {"甲", "乙"}) {
        wait(2);
        ASSERT_EQ(strip.childCount(), 1U);
        EXPECT_EQ(strip.children()[0]->children()[0]->shownText(), expected);
        wait(2.5);
    }
    wait(1);
    // The repeated 乙 gets no turn of its own: ten seconds in, after two tips, the strip is empty.
    EXPECT_EQ(strip.childCount(), 0U);
}

TEST_F(NativeUiTest, WebViewOpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // Replaces the bridge of this run, so that the addresses are noted instead of opened.
    run.emplace<gm::GameDynamic>(gm::BridgeSetup{.openUrl = [&](const std::string& url) { opened.push_back(url); }});
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "https://example.org/a"})
        WebView::showWebView(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a"));
}

} // namespace
} // namespace qm::ui
