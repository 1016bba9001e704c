/*
 * Counts time for each timer and calls those that are due. New timers go to the end with rising
 * ids and removal keeps the order, so the list stays sorted for the search in `find`. Cancelling
 * only marks a timer; `advance` erases the ended ones after its loop, which lets callbacks cancel
 * or add timers freely.
 */
#include "platform/core/Timers.h"

#include "platform/core/Diagnostics.h"

#include <algorithm>
#include <tuple>

namespace qm {
namespace {

// Three frames of 1/60 s must count as 0.05 s, whatever the rounding.
constexpr double kTolerance = 1e-9;

} // namespace

TimerId Timers::after(const Owner& owner, double delay, std::function<void()> fn, Pace pace) {
    auto once = [fn = std::move(fn)](double) { fn(); };
    return add(owner, delay, std::move(once), pace, false);
}

TimerId Timers::every(const Owner& owner, double interval, std::function<void(double)> fn, Pace pace) {
    return add(owner, interval, std::move(fn), pace, true);
}

TimerId Timers::poll(const Owner& owner, std::function<void(double)> fn) {
    return add(owner, 0, std::move(fn), Pace::Real, true, false);
}

TimerId Timers::add(const Owner& owner, double interval, std::function<void(double)> fn, Pace pace, bool repeats,
                    bool wakes) {
    // Counts from 1, as 0 is `TimerId::None`.
    const TimerId id{++lastId_};
    timers_.push_back(
        std::make_unique<Timer>(Timer{id, owner.lifetime(), std::move(fn), interval, pace, repeats, wakes}));
    return id;
}

Timers::Timer* Timers::find(TimerId id) const {
    const auto found = std::ranges::lower_bound(timers_, id, {}, [](const auto& timer) { return timer->id; });
    return found != timers_.end() && (*found)->id == id && !(*found)->ended() ? found->get() : nullptr;
}

void Timers::cancel(TimerId id) {
    if (Timer* timer = find(id))
        timer->cancelled = true;
}

std::size_t Timers::count() const {
    return std::ranges::count_if(timers_, [](const auto& timer) { return !timer->ended(); });
}

void Timers::setPaused(TimerId id, bool paused) {
    if (Timer* timer = find(id))
        timer->paused = paused;
}

std::optional<double> Timers::untilNextDue(double gameScale) const {
    std::optional<double> soonest;
    for (const auto& timer : timers_) {
        const double scale = timer->pace == Pace::Game ? gameScale : 1;
        // A scale of 0 or less means that game timers stand still; skipping them also avoids a
        // division by zero.
        if (timer->ended() || timer->paused || !timer->wakes || scale <= 0)
            continue;
        // An interval of 3 with 1 waited, at a game scale of 2, is due in (3 - 1) / 2 = 1 real
        // second.
        const double wait = std::max(0.0, timer->interval - timer->waited) / scale;
        soonest = std::min(soonest.value_or(wait), wait);
    }
    return soonest;
}

void Timers::advance(double gameSeconds, double realSeconds) {
    // The count is taken beforehand, so timers added by callbacks wait for the next frame. The
    // list may then reallocate, but each timer is held by pointer, so the reference stays good.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        const double seconds = timer.pace == Pace::Game ? gameSeconds : realSeconds;
        if (timer.ended() || timer.paused || seconds <= 0)
            continue;
        timer.waited += seconds;
        // Kept apart from `waited`, which is cut back below: after a stall of 1 s a timer of 0.05
        // s keeps only 0.025 waited, yet its callback is told the full 1 s.
        timer.sinceCall += seconds;
        if (timer.waited + kTolerance < timer.interval)
            continue;
        // The remainder carries over, so that a repeating timer keeps its rate; a long stall is not caught up.
        timer.waited = std::min(timer.waited - timer.interval, timer.interval / 2);
        // Set before the call: a one-shot timer already reads as ended inside its callback, and a
        // repeating one that cancels itself there stays cancelled.
        timer.cancelled = !timer.repeats;
        std::ignore = guarded([&] { timer.fn(std::exchange(timer.sinceCall, 0)); });
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->ended(); });
}

} // namespace qm
