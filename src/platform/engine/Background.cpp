/*
 * Runs jobs in order on one worker thread, or at once on the caller's when there is no worker.
 * Either way the finishing callback goes through the mailbox, so it never runs inside start.
 */
#include "platform/engine/Background.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Mailbox.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>

namespace qm {

class Background::Worker {
public:
    void push(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        changed_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // On a stop request the wait still returns true if jobs are queued; the second check drops
        // them.
        while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            const auto job = std::move(jobs_.front());
            jobs_.pop_front();
            // Unlocked during the job, so that push doesn't wait for slow work.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<void()>> jobs_;
    // Declared last: the thread starts once the queue exists, and is stopped and joined before the
    // queue goes.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

Background::Background(Mode mode) : worker_(mode == Mode::Thread ? std::make_unique<Worker>() : nullptr) {}

Background::~Background() = default;

void Background::start(const Owner& owner, std::function<void()> work, std::function<void()> finish) {
    // The owner's guard and the mailbox's sender are taken here, on the calling thread, before the
    // job moves to the worker.
    auto job = [work = std::move(work), finish = owner.whileAlive(std::move(finish)),
                mailbox = Mailbox::fun_Instance().sender()]() mutable {
        std::ignore = guarded(work);
        mailbox.post(std::move(finish));
    };
    if (worker_)
        worker_->push(std::move(job));
    else
        job();
}

} // namespace qm
