#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

/// Names a timer. It is never reused, so cancelling one that has ended, or `TimerId::None`, does nothing.
enum class TimerId : std::uint64_t { None };

/// Which time a timer counts: game time is scaled and paused, real time is not.
enum class Pace { Game, Real };

/// The global timers. Each ends with its owner. Those due in a frame fire in the order of their making, each at most
/// once; one made by a timer's callback starts to count in the next frame.
class Timers : public Singleton<Timers> {
public:
    TimerId after(const Owner& owner, double delay, std::function<void()> fn, Pace pace = Pace::Game);
    /// `fn` gets the seconds since its last call. An interval of 0 means every frame, and keeps a host at rest awake.
    TimerId every(const Owner& owner, double interval, std::function<void(double)> fn, Pace pace = Pace::Game);
    /// Every frame that the host lets pass, in real time, keeping none awake: for reading what wakes the host by itself
    /// when it has news, as a socket or a sensor does.
    TimerId poll(const Owner& owner, std::function<void(double)> fn);

    void cancel(TimerId id);
    void setPaused(TimerId id, bool paused);
    bool isRunning(TimerId id) const { return find(id) != nullptr; }
    /// How many have not ended.
    std::size_t count() const;

    /// The real seconds until the next timer is due, game time passing `gameScale` times as fast: 0 while one runs in
    /// every frame. None when no timer waits, polls aside.
    std::optional<double> untilNextDue(double gameScale) const;

    /// The engine calls this once a frame. With no game time passed, game timers do not fire.
    void advance(double gameSeconds, double realSeconds);

private:
    struct Timer {
        TimerId id;
        Lifetime owner;
        std::function<void(double)> fn;
        double interval;
        Pace pace;
        bool repeats;
        /// Whether a host at rest is woken for it.
        bool wakes = true;
        bool paused = false;
        bool cancelled = false;
        double waited = 0;
        double sinceCall = 0;

        bool ended() const { return cancelled || !owner.alive(); }
    };

    TimerId add(const Owner& owner, double interval, std::function<void(double)> fn, Pace pace, bool repeats,
                bool wakes = true);
    Timer* find(TimerId id) const;

    std::vector<std::unique_ptr<Timer>> timers_; // by id
    std::uint64_t lastId_ = 0;
};

} // namespace qm
