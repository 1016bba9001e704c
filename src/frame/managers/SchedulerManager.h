#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"
#include "platform/core/Timers.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// Named groups of timers, so that a battle can stop the many timers of its fighters in one call.
class SchedulerManager : public Singleton<SchedulerManager> {
public:
    /// Forgets the groups. Their timers run on.
    void init() { groups_.clear(); }

    void fun_AddScheduler(std::string_view key, TimerId timer);
    /// Cancels every timer of the group.
    void fun_RemoveScheduler(std::string_view key);
    void fun_RemoveAllScheduler();

private:
    std::map<std::string, std::vector<TimerId>, std::less<>> groups_;
};

/// The game's timers. Each counts game time and ends with its owner; with a key it also joins that group.
namespace scheduler {

/// Calls `fn` once, after the delay. A delay of 0 means the next frame.
TimerId performWithDelayGlobal(const Owner& owner, std::function<void()> fn, double delay, std::string_view key = {});
/// Calls `fn` at each interval, with the seconds since its last call.
TimerId scheduleGlobal(const Owner& owner, std::function<void(double)> fn, double interval, std::string_view key = {});
/// Calls `fn` every frame.
TimerId scheduleUpdateGlobal(const Owner& owner, std::function<void(double)> fn);
/// Does nothing for a timer that has ended, or for `TimerId::None`.
void unscheduleGlobal(TimerId timer);

} // namespace scheduler
} // namespace qm
