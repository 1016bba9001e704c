/*
 * Shows a time in seconds as text on a plate and, once started, lowers it by the wall-clock
 * seconds that pass between the ticks of a half-second timer.
 */
#include "game/views/layers/combat/public/CombatClockNode.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "util/LocalTime.h"

namespace qm {

CombatClockNode::CombatClockNode(int seconds) {
    ui::createSprite({.pic = "combat_ui/timer_bg.png", .parent = this});
    ui::createSprite({.pic = "combat_ui/timer_icon.png", .pos = {-42, 0}, .parent = this});
    label_ = ui::createLabel({.size = 24, .stroke = 1, .pos = {14, 0}, .parent = this});
    updateTime(seconds);
}

void CombatClockNode::updateTime(int seconds) {
    // The field starts at -1, so the constructor's call with 0 or more does set the text.
    if (std::exchange(currentTime_, seconds) != seconds)
        label_->setText(convertSecondToTime(seconds, 3));
}

void CombatClockNode::startTimer(std::function<void()> timeEnded) {
    if (countdown_ != TimerId::None)
        return;
    auto step = [this, timeEnded = std::move(timeEnded), last = nowSeconds()](double) mutable {
        const std::int64_t now = nowSeconds();
        const std::int64_t elapsed = now - std::exchange(last, now);
        // After a late tick, 3 left minus 5 elapsed gives 0. A clock set back makes `elapsed`
        // negative, and the upper bound keeps the time from rising.
        updateTime(static_cast<int>(std::clamp<std::int64_t>(currentTime_ - elapsed, 0, currentTime_)));
        if (currentTime_ == 0) {
            stopScheduler();
            timeEnded();
        }
    };
    countdown_ = scheduler::scheduleGlobal(*this, std::move(step), 0.5);
}

void CombatClockNode::stopScheduler() {
    scheduler::unscheduleGlobal(std::exchange(countdown_, TimerId::None));
}

} // namespace qm
