// What a screen at rest costs: the pixels of a frame of the home screen, and the frames drawn where nothing moves.

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/Display.h"
#include "tools/drive/Script.h"
#include "tools/drive/Steps.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace qm::bench {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kStill = 10;

void play(drive::Playthrough& game, std::initializer_list<const char*> script) {
    drive::Steps steps(game, std::nullopt);
    int number = 0;
    for (const char* text : script) {
        drive::Line line("rest:" + std::to_string(++number), text);
        steps.play(line);
    }
}

/// The pixels that a frame of the home screen at rest writes, over those of the window: 1 would draw each pixel once.
/// Its ring turns, so each frame is drawn.
void measureHomeFill(benchmark::State& state, bool onScreen, const char* counter) {
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<drive::Playthrough> game;
        try {
            game.emplace(drive::PlaythroughSetup{.player = "veteran", .onScreen = onScreen});
        } catch (const std::runtime_error& error) {
            return state.SkipWithError(error.what());
        }
        game->enter();
        play(*game, {"expect screen Main", "wait 2"});
        Engine& engine = Engine::fun_Instance();
        engine.draw();
        game->step(kFrame);
        if (!engine.draw())
            return state.SkipWithError("the home screen was not drawn again");
        const Size window = engine.display().pixelSize();
        state.counters[counter] = engine.canvas().pixelsWritten() / (window.width * window.height);
    }
}

void homeFill(benchmark::State& state) {
    measureHomeFill(state, false, "home_fill_ratio");
}
BENCHMARK(homeFill)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same in a window, where the graphics driver may swap its buffers and so forget the picture: then the whole
/// window is copied from a picture that the engine keeps. Skipped where there is no screen.
void homeFillOnScreen(benchmark::State& state) {
    measureHomeFill(state, true, "home_fill_ratio_on_screen");
}
BENCHMARK(homeFillOnScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The frames drawn in ten seconds of a dialog at rest over a paused battle, the first one included.
void stillFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        drive::Playthrough game({.player = "veteran", .changes = {{"mainWins", 0}}});
        game.enter();
        play(game, {"tap picture main_ui/adventure_n.png", "tap picture click_n.png", "expect screen TaskMainSection",
                    "tap picture click_n.png", "expect screen SelectHelper", "tap text 陆远",
                    // A foe who lasts.
                    "alter combat.ready_back npcCardList=[[1,[[20002,99999,300,0,60,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]]]]",
                    "tap picture go_t.png", "expect text 街头混混", "tap picture skip_n.png",
                    "tap picture battlebtn_n.png", "expect text 继续", "wait 2"});
        Engine& engine = Engine::fun_Instance();
        engine.canvas().forgetShown();
        int drawn = 0;
        for (double time = 0; time < kStill; time += kFrame) {
            game.step(kFrame);
            drawn += engine.draw() ? 1 : 0;
        }
        state.counters["idle_frames_drawn"] = drawn;
    }
}
BENCHMARK(stillFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm::bench
