#include "platform/host/Desktop.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Mailbox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Display.h"
#include "platform/host/Input.h"
#include "platform/zq/SystemNetwork.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>
#include <tuple>

namespace qm {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / 60);
/// After a stall, or the machine's sleep, the game goes on from where it was: a step takes no more than the rest that
/// the loop meant to take before it, and so much.
constexpr double kLongestStep = 0.25;
/// A wait of SDL's that is longer than this is one without end.
constexpr double kLongestTimedWait = 24 * 3600;

void setUpSdl() {
    // Fingers and the mouse each arrive once, and the click that focuses the window counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    std::signal(SIGPIPE, SIG_IGN);
}

Surroundings desktop(Uint32 wakeEvent) {
    // A socket's news is mail, which wakes the loop, and lets the next frame pass, where the socket is read.
    const auto wakeByMail = [] { return [sender = Mailbox::fun_Instance().sender()] { sender.post([] {}); }; };
    return {.equip = [wakeByMail](Run& run) { run.emplace<zq::Network, zq::SystemNetwork>("", wakeByMail()); },
            .openUrl =
                [](const std::string& url) {
                    if (SDL_OpenURL(url.c_str()) != 0)
                        logLine("cannot open " + url + ": " + SDL_GetError());
                },
            .wake =
                [wakeEvent] {
                    SDL_Event event{};
                    event.type = wakeEvent;
                    SDL_PushEvent(&event);
                }};
}

/// Returns whether the game goes on. SDL turns SIGTERM and SIGINT into its quit event.
bool pumpEvents(Uint32 wakeEvent) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        if (event.type != wakeEvent)
            std::ignore = guarded([&] { feedInput(event); });
    }
    return true;
}

/// Until the next frame changes something, or an event comes: input, a window's change, or mail, which is also how the
/// network's sockets say that they have news. Returns the seconds from `stepped` that it meant to rest.
double rest(const Host& host, SteadyClock::time_point stepped) {
    const double seconds = host.restFor();
    if (seconds <= 0)
        return 0;
    if (seconds > kLongestTimedWait) {
        SDL_WaitEvent(nullptr);
        return seconds;
    }
    const auto until =
        stepped + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now()).count();
    if (left > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
    return seconds;
}

void play(const HostSettings& settings, const EntryPoints& game) {
    setUpSdl();
    Display display(settings.window.width, settings.window.height, game.title);
    // Other content may come without one, and the desktop then shows its own.
    const auto icon = game.icon.empty() ? std::nullopt : Image::load(settings.assets / "res" / game.icon);
    if (icon)
        display.setIcon(*icon);
    // The input method stays off until an edit box asks for it.
    SDL_StopTextInput();
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    Host host(settings, display, game, desktop(wakeEvent));

    auto last = SteadyClock::now();
    double rested = 0;
    for (auto due = last; pumpEvents(wakeEvent); rested = rest(host, last)) {
        const auto now = SteadyClock::now();
        const double elapsed = std::chrono::duration<double>(now - std::exchange(last, now)).count();
        host.step(std::min(elapsed, rested + kLongestStep));
        // A frame is drawn and shown only when it differs from the one on display, and never in a hidden window.
        if (!(SDL_GetWindowFlags(display.window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) {
            bool drew = false;
            std::ignore = guarded([&] { drew = Engine::fun_Instance().draw(); });
            if (drew)
                display.present();
        }
        // No more than 60 frames a second, and none at all while nothing changes.
        due = std::max(due + kFrameTime, now);
        std::this_thread::sleep_until(due);
    }
}

} // namespace

int runOnDesktop(int argc, const char* const* argv, const EntryPoints& game) {
    try {
        if (const auto settings = HostSettings::fromCommandLine(argc, argv))
            play(*settings, game);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quelmarch: " << error.what() << '\n';
        return 1;
    }
}

} // namespace qm
