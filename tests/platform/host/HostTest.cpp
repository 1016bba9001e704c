/*
 * Runs a Host without a window and checks what passes between the game, the native bridge and the
 * system. Making the host already starts the game, which is why the noted calls begin with "run".
 * Requests to the bridge are answered in a later step, so the tests step the host before they
 * look. Mouse and window events go in through feedInput, as SDL would deliver them.
 */
#include "platform/host/Host.h"

#include "platform/core/Mailbox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Display.h"
#include "platform/host/Input.h"
#include "platform/native/gm/GameDynamic.h"
#include "tests/support/StorageFaults.h"
#include "tests/support/TempDir.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;

class HostTest : public testing::Test {
protected:
    static gm::GameDynamic& bridge() { return gm::GameDynamic::getInstance(); }

    TempDir assets;
    TempDir state;
    std::vector<std::string> heard;
    Display display{1920, 1280};
    // Declared last because its constructor already calls appRun, which writes to heard; it is
    // also destroyed before the folders and the display it uses. The state folder "new" does not
    // exist yet.
    Host host{
        {.assets = assets.path(), .state = state / "new"},
        display,
        {.appRun = [this] { heard.push_back("run"); }, .c2Script = [this](auto event) { heard.emplace_back(event); }},
        {.equip = [](qm::Run&) {}, .openUrl = [this](const std::string& url) { heard.push_back(url); }}};
};

TEST_F(HostTest, RestartsAskedForInOneFrameMakeOneNewRunOnTheSameDevice) {
    const std::string device = bridge().deviceId();
    const Handle<Scene> scene = Engine::fun_Instance().runScene();
    // Posted, so that the requests come from inside a step, as they do from game code. The old
    // scene must outlive that step, since the code asking for the restart still runs in it.
    Mailbox::fun_Instance().post(*scene, [&] {
        bridge().restartGame();
        bridge().restartGame();
        bridge().showVideoLayer("for the old run.mp4");
    });
    host.step(0.1);
    EXPECT_TRUE(scene);
    host.step(0.1);
    host.step(0.1);
    EXPECT_FALSE(scene);
    // Two requests give one more run, and the end of the old run's video is not reported to the
    // new one.
    EXPECT_THAT(heard, ElementsAre("run", "run"));
    EXPECT_EQ(bridge().deviceId(), device);
}

TEST(HostStateTest, AStateFolderThatCannotBeMadeStillStartsTheGameOnOneDevice) {
    const TempDir assets;
    const TempDir state;
    // With its parent read-only, the folder "new" cannot be made, so the device id cannot be kept
    // there. It must still be the same each time it is asked for within the run.
    const ReadOnly folder(state.path());
    int runs = 0;
    Display display{960, 640};
    const Host host({.assets = assets.path(), .state = state / "new"}, display, {.appRun = [&] { ++runs; }},
                    {.equip = [](qm::Run&) {}});
    EXPECT_EQ(runs, 1);
    const std::string device = gm::GameDynamic::getInstance().deviceId();
    EXPECT_EQ(device.size(), 32u);
    EXPECT_EQ(gm::GameDynamic::getInstance().deviceId(), device);
}

TEST_F(HostTest, TheEndOfAVideoIsReportedWhetherOrNotItExists) {
    const auto file = assets.write("res/world.mp4", "");
    bridge().showVideoLayer("appassets/res/world.mp4");
    bridge().showVideoLayer("/etc/passwd");
    // Only the file among the assets is opened, with its "appassets/" prefix replaced by the real
    // folder. The path outside is not, yet its end is reported too, so a game waiting for it goes
    // on.
    EXPECT_THAT(heard, ElementsAre("run", "file://" + file.string()));
    host.step(0.1);
    EXPECT_EQ(std::ranges::count(heard, "run.gamescene"), 2);
}

TEST_F(HostTest, APaymentFailsWithItsOrderNumber) {
    const Owner owner;
    // The order number is all that follows "orderNo:", even a semicolon, so "A;7" must come back
    // uncut.
    bridge().pay("type:1;rmb:6;orderNo:A;7", owner,
                 [&](int result, const std::string& order) { heard.push_back(std::to_string(result) + ' ' + order); });
    host.step(0.1);
    EXPECT_EQ(heard.back(), "-1 A;7");
}

TEST_F(HostTest, TheLeftButtonIsAFingerInDesignPointsUntilTheFocusGoes) {
    const auto note = [&](std::string phase) {
        return [this, phase = std::move(phase)](const Touch& touch) {
            heard.push_back(phase + ' ' + std::to_string(int(touch.location.x)) + ' ' +
                            std::to_string(int(touch.location.y)));
        };
    };
    Engine::fun_Instance().runScene().listenTouches(
        {.moved = note("moved"), .ended = note("ended"), .cancelled = note("cancelled")});
    const auto button = [](Uint32 type, Uint8 which) {
        feedInput({.button = {.type = type, .button = which, .x = 200, .y = 80}});
    };
    // The display has two pixels to a design point and SDL counts y downwards. The move to 400,
    // 1280 is thus 200, 0, and the button's 200, 80 becomes 100, (1280 - 80) / 2 = 600.
    const SDL_Event move{.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 1280}};

    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    feedInput(move);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    feedInput(move);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    // Losing the focus cancels the touch where it last was; the release that follows has no touch
    // left to end.
    feedInput({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    EXPECT_THAT(heard, ElementsAre("run", "moved 200 0", "ended 100 600", "cancelled 100 600"));
}

TEST_F(HostTest, AWindowThatMayHaveLostItsPictureIsDrawnAgain) {
    Engine& engine = Engine::fun_Instance();
    engine.runScene();
    engine.draw();
    for (const Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        // draw() tells whether it drew anything. A scene at rest gives false, so the true after an
        // event can only come from that event, and the loop proves it afresh for each kind.
        EXPECT_FALSE(engine.draw());
        feedInput({.window = {.type = SDL_WINDOWEVENT, .event = event}});
        EXPECT_TRUE(engine.draw()) << int(event);
    }
    feedInput({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(engine.draw());
}

} // namespace
} // namespace qm
