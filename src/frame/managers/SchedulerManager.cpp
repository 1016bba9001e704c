#include "frame/managers/SchedulerManager.h"

#include "util/Log.h"

#include <algorithm>
#include <utility>

namespace qm {

void SchedulerManager::fun_AddScheduler(std::string_view key, TimerId timer) {
    auto& group = groups_[std::string(key)];
    // A battle starts thousands of one-shot timers; those that have fired need no cancelling.
    std::erase_if(group, [timer](TimerId id) { return id == timer || !Timers::fun_Instance().isRunning(id); });
    group.push_back(timer);
}

void SchedulerManager::fun_RemoveScheduler(std::string_view key) {
    const auto group = groups_.find(key);
    if (group == groups_.end())
        return;
    cclog(this, "%s cache scheduler", key);
    std::ranges::for_each(group->second, scheduler::unscheduleGlobal);
    groups_.erase(group);
}

void SchedulerManager::fun_RemoveAllScheduler() {
    while (!groups_.empty()) {
        const auto group = groups_.extract(groups_.begin());
        cclog(this, "%s te cache scheduler", group.key());
        std::ranges::for_each(group.mapped(), scheduler::unscheduleGlobal);
    }
}

namespace scheduler {
namespace {

TimerId join(std::string_view key, TimerId timer) {
    if (!key.empty())
        SchedulerManager::fun_Instance().fun_AddScheduler(key, timer);
    return timer;
}

} // namespace

TimerId performWithDelayGlobal(const Owner& owner, std::function<void()> fn, double delay, std::string_view key) {
    return join(key, Timers::fun_Instance().after(owner, delay, std::move(fn)));
}

TimerId scheduleGlobal(const Owner& owner, std::function<void(double)> fn, double interval, std::string_view key) {
    return join(key, Timers::fun_Instance().every(owner, interval, std::move(fn)));
}

TimerId scheduleUpdateGlobal(const Owner& owner, std::function<void(double)> fn) {
    return scheduleGlobal(owner, std::move(fn), 0);
}

void unscheduleGlobal(TimerId timer) {
    Timers::fun_Instance().cancel(timer);
}

} // namespace scheduler
} // namespace qm
