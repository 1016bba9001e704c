/*
 * Opens message boxes, confirms, a card dialog and closing veils over a bare screen, then checks
 * what closes them, what they report and how often. The fixture's screen fails the running test
 * when a touch ends on it, so whatever is open has to take the touches. A test sends taps or drags
 * to the middle or the corner, then looks at a Handle, which turns false once its node is gone, or
 * at a count kept by a callback. Some closings come a moment after the touch, so those tests let
 * time pass before they look.
 */
#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/public/layer/CardDialogLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "game/views/public/layer/WindowDialog.h"
#include "tests/support/FrameTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using Result = DialogLayer::Result;

// Window coordinates, like kMiddle, which is half of 1136 by 640. This point lies beside the
// dialogs' windows.
constexpr Vec2 kCorner{5, 5};
constexpr Vec2 kMiddle{568, 320};

/// A dialog of one's own in the middle of the design area, which counts its closings.
class CountingDialog : public WindowDialog {
public:
    // A null counter gives the base an empty function, which is how a test asks for a dialog
    // without a close of its own. Otherwise the counter must outlive the dialog, since the lambda
    // keeps the pointer.
    CountingDialog(Closing closing, int* closed)
        : WindowDialog({.place = kDesignSize.center(), .closing = closing},
                       closed ? std::function<void()>([closed] { ++*closed; }) : nullptr) {}
};

/// On a wide window, over a screen that must get no touch.
class DialogsTest : public FrameTest {
protected:
    DialogsTest() : FrameTest(1136, 640) {
        page.listenTouches({.ended = [](const Touch&) { ADD_FAILURE() << "a touch came through"; }});
    }

    // The wait covers closings that come a moment after the touch rather than at once.
    void tapAndWait(Vec2 point) {
        tap(point);
        wait(0.1);
    }

    // Placed at the margins, so the same numbers mean different points in this layer and in the
    // window; toWorld() converts.
    Layer& page = engine.runScene().addAt<Layer>(gameManager().margins());
    StaticData& tables = NativeDbManager::fun_Instance().data;
};

TEST_F(DialogsTest, AMessageStandsInTheMiddleAndReportsOnce) {
    auto& container = page.add<DialogContainer>();
    std::vector<Result> results;
    const auto open = [&](DialogLayer& dialog) {
        dialog.init("消息", true, [&](Result result) { results.push_back(result); });
        EXPECT_EQ(dialog.toWorld({}), kMiddle);
        return Handle(dialog);
    };
    auto dialog = open(DialogLayer::create());
    EXPECT_EQ(dialog->parent(), &container);
    tapAndWait(kMiddle);
    // A press beside the window and a tap on the button follow each other with no wait. The dialog
    // must still report once, as Cancel.
    engine.touches().begin(1, kCorner);
    tapText("确定");
    EXPECT_FALSE(dialog);

    dialog = open(DialogLayer::createOnScene());
    // The button has to close the dialog even while the clock is paused.
    clock.setPaused(true);
    tapText("确定");
    EXPECT_FALSE(dialog);
    EXPECT_THAT(results, ElementsAre(Result::Cancel, Result::Ok));
}

TEST_F(DialogsTest, MessagesReadFromTheLeftUnlessAShortOneIsAskedToStandInTheMiddle) {
    // Where the text starts inside its label: 0 is flush left, while a short centred text begins
    // well to the right.
    const auto lineStart = [](const Label& label) { return label.textBounds().x; };
    const auto message = [&](bool centred) {
        auto& dialog = DialogLayer::createOnScene();
        dialog.init2("网络连接失败", false, {}, centred);
        return lineStart(*dialog.lbl);
    };
    const auto confirm = [&](bool multiLine) {
        auto& dialog = page.add<CommonConfirmLayer>();
        dialog.init("确定购买吗", nullptr, {.msgMultiLine = multiLine});
        return lineStart(*dialog.message);
    };
    EXPECT_EQ(message(false), 0);
    EXPECT_GT(message(true), 100);
    EXPECT_EQ(confirm(true), 0);
    EXPECT_GT(confirm(false), 100);
}

TEST_F(DialogsTest, ARestartDialogStaysUp) {
    DialogLayer::createOnScene().initRestart("断线");
    // A tap beside must not restart. The button raises the count, and the message is still up
    // afterwards.
    tapAndWait(kCorner);
    EXPECT_EQ(restarts, 0);
    tapText("重新启动");
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(shows("断线"));
}

TEST_F(DialogsTest, TheMaskClosesAConfirmByItsTypeUnlessToldOtherwise) {
    // The type, the option that overrides it, and whether a tap beside closes. An empty option
    // leaves it to the type: Ok closes, OkCancel stays.
    const std::tuple<ConfirmType, std::optional<bool>, bool> cases[] = {{ConfirmType::Ok, {}, true},
                                                                        {ConfirmType::OkCancel, {}, false},
                                                                        {ConfirmType::Ok, false, false},
                                                                        {ConfirmType::OkCancel, true, true}};
    // Passed for both callbacks, so a closing by the mask must run neither.
    const auto never = [] { ADD_FAILURE(); };
    for (const auto& [type, maskClose, closes] : cases) {
        const Handle dialog = page.add<CommonConfirmLayer>().init("?", never, {type, never, maskClose});
        tap(kMiddle);
        EXPECT_TRUE(dialog);
        tap(kCorner);
        EXPECT_EQ(!dialog, closes);
        // Takes down the confirms that the mask left standing; for the others the handle is
        // already empty.
        removeNode(dialog);
    }
}

TEST_F(DialogsTest, AConfirmsCallbackMayOpenAnotherOrRemoveTheScreen) {
    // The first callback adds to the screen that held its own dialog, and the second removes that
    // screen altogether. A confirm therefore cannot count on its parent once the callback has
    // returned.
    page.add<CommonConfirmLayer>().init(
        "一", [this] { page.add<CommonConfirmLayer>().init("二", [this] { page.removeFromParent(); }); });
    tapText("确定");
    EXPECT_TRUE(!shows("一") && shows("二"));
    tapText("确定");
    EXPECT_EQ(scene().childCount(), 0U);
}

TEST_F(DialogsTest, TheCardDialogClosesByWhereTheTouchBegan) {
    tables.CardData.put({.sysId = 1, .image = 1, .type = 1});
    const Handle dialog = page.add<CardDialogLayer>("英雄", CardInfo().init4(1, 1, "", 1).parse());
    // Begun 200 points left of the middle, still on the dialog, and lifted beside it.
    drag(kMiddle - Vec2(200, 0), kCorner);
    EXPECT_TRUE(dialog);
    drag(kCorner, kMiddle);
    EXPECT_FALSE(dialog);
}

TEST_F(DialogsTest, ADialogOfOnesOwnClosesByTheTapsThatItsLookNames) {
    using Closing = WindowDialog::Closing;
    // Closings counted after a tap on the window, then after a further tap beside it. The count
    // runs on, so Anywhere gives 1 and then 2.
    const std::tuple<Closing, int, int> cases[] = {
        {Closing::Beside, 0, 1}, {Closing::Anywhere, 1, 2}, {Closing::Buttons, 0, 0}};
    for (const auto& [closing, byWindow, byBoth] : cases) {
        int closed = 0;
        const Handle dialog = page.add<CountingDialog>(closing, &closed);
        tap(kMiddle);
        EXPECT_EQ(closed, byWindow);
        tap(kCorner);
        EXPECT_EQ(closed, byBoth);
        EXPECT_TRUE(dialog) << "its own close decides";
        removeNode(dialog);
    }
    const Handle dialog = page.add<CountingDialog>(Closing::Beside, nullptr);
    tap(kMiddle);
    EXPECT_TRUE(dialog);
    tap(kCorner);
    EXPECT_FALSE(dialog) << "without a close of its own, it removes itself";
}

TEST_F(DialogsTest, APressBesideClosesAMomentAfterItBeginsWhereverItEnds) {
    int closed = 0;
    const Handle dialog = page.add<CountingDialog>(WindowDialog::Closing::PressBeside, &closed);
    drag(kMiddle, kCorner);
    EXPECT_EQ(closed, 0) << "begun on the window";
    // The count is still 0 after 0.03 seconds and 1 after 0.08, before the finger lifts. Lifting
    // it over the window adds nothing.
    engine.touches().begin(1, kCorner);
    wait(0.03);
    EXPECT_EQ(closed, 0);
    wait(0.05);
    EXPECT_EQ(closed, 1) << "with the finger still down";
    engine.touches().end(1, kMiddle);
    wait(0.1);
    EXPECT_EQ(closed, 1);
    removeNode(dialog);
}

TEST_F(DialogsTest, AMaskClosesOnTheReleaseWithItsSoundAVeilAMomentAfterATouchBesideWithOrWithoutIt) {
    // Each effect played takes the next id, so two probes tell how many played between them.
    const auto probe = [] {
        return static_cast<unsigned>(AudioManager::fun_Instance().fun_playCustomEffect(Effect::NormalCommit));
    };
    enum class Kind { Mask, Veil, SilentVeil };
    for (const auto& [kind, closedWhileDown, sounds] :
         {std::tuple(Kind::Mask, 0, 1u), std::tuple(Kind::Veil, 1, 1u), std::tuple(Kind::SilentVeil, 1, 0u)}) {
        int closed = 0;
        const auto close = [&closed] { ++closed; };
        if (kind == Kind::Mask)
            ui::addMask(page, close);
        else
            ui::addClosingVeil(page, Rect::around(kMiddle, {100, 100}), close,
                               kind == Kind::Veil ? ui::CloseSound::Plays : ui::CloseSound::Silent);
        // If this probe gets id 7 and one sound takes 8, the later probe gets 9, and 9 - 7 - 1 =
        // 1.
        const unsigned before = probe();
        // The mask is given no rectangle, so it has no inside to try. The veil's rectangle is in
        // the page's coordinates, hence toWorld() for the tap.
        if (kind != Kind::Mask) {
            tapAndWait(page.toWorld(kMiddle));
            EXPECT_EQ(closed, 0) << "a touch within";
        }
        engine.touches().begin(1, kCorner);
        wait(0.1);
        EXPECT_EQ(closed, closedWhileDown);
        engine.touches().end(1, kCorner);
        wait(0.1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(probe() - before - 1, sounds);
        page.removeAllChildren();
    }
}

TEST_F(DialogsTest, TheUpsellComparesAllowancesAndSurvivesMissingRows) {
    // There is no VIP row 2 and no row for player level 99, and the second case runs into both
    // gaps.
    tables.VipData.put({.sysId = 0, .energyBuyNum = 1});
    tables.VipData.put({.sysId = 1, .energyBuyNum = 4});
    tables.VipData.put({.sysId = 3});
    tables.PlayerLevelData.put({.sysId = 1, .energyBuyNum = 10});
    // VIP 0 at level 1 has 1 + 10 = 11 and would get 4 + 10 = 14. VIP 1 at level 99 has 4 + 0 = 4,
    // and the missing next row makes 0. VIP 3, the highest row here, gets a message in place of
    // the comparison.
    const std::tuple<int, int, std::vector<const char*>> cases[] = {
        {0, 1, {"11", "14", "充值"}}, {1, 99, {"4", "0"}}, {3, 1, {"土豪，我们做朋友吧！", "确定"}}};
    for (const auto& [vipLevel, level, texts] : cases) {
        userInfo().vipLevel = vipLevel;
        userInfo().level = level;
        page.removeAllChildren();
        page.add<VipBuyConfirmLayer>().initLayer(VipAllowance::Energy, {});
        // A tap beside must leave the dialog up, as its texts are looked for afterwards.
        tap(kCorner);
        for (const char* text : texts)
            EXPECT_TRUE(shows(text)) << text;
    }
}

} // namespace
} // namespace qm
