#pragma once

#include <functional>
#include <string_view>

namespace qm {

/// The clock that a battle runs on. Whoever makes the battle gives it one that calls nothing once the battle
/// is gone.
class CombatTimer {
public:
    /// Is told the seconds since its last call. It may cancel or restart its own timer.
    using Callback = std::function<void(double)>;

    virtual ~CombatTimer() = default;

    /// Calls back every `period` seconds under the timer group `key`, in place of the timer that runs.
    virtual void start(std::string_view key, double period, Callback callback) = 0;
    virtual void cancel() = 0;
    virtual void setTimeScale(double scale) = 0;
};

/// A timer that is stepped by hand, for battles that nobody watches.
class SteppedCombatTimer final : public CombatTimer {
public:
    void start(std::string_view, double period, Callback callback) override {
        period_ = period;
        callback_ = std::move(callback);
    }
    void cancel() override { callback_ = nullptr; }
    void setTimeScale(double) override {}

    /// Lets one period pass, or that many seconds. False when no timer runs.
    bool step() { return step(period_); }
    bool step(double seconds) {
        const Callback running = callback_;
        if (running)
            running(seconds);
        return running != nullptr;
    }

private:
    double period_ = 0;
    Callback callback_;
};

} // namespace qm
