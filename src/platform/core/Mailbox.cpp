/*
 * Passes tasks between threads through a locked queue. The mailbox owns the queue and senders hold
 * it weakly, so a post locks it into life for its own duration or finds it gone.
 */
#include "platform/core/Mailbox.h"

#include "platform/core/Diagnostics.h"

#include <mutex>
#include <tuple>
#include <vector>

namespace qm {

struct Mailbox::Queue {
    mutable std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    std::function<void()> waker;
};

Mailbox::Mailbox() : queue_(std::make_shared<Queue>()) {}

void Mailbox::Sender::post(std::function<void()> task) const {
    if (const auto queue = queue_.lock()) {
        {
            const std::lock_guard lock(queue->mutex);
            queue->tasks.push_back(std::move(task));
        }
        // Called after the lock is released, so a waker may itself use the mailbox without a
        // deadlock.
        if (queue->waker)
            queue->waker();
    }
}

bool Mailbox::hasMail() const {
    const std::lock_guard lock(queue_->mutex);
    return !queue_->tasks.empty();
}

void Mailbox::setWaker(std::function<void()> waker) {
    queue_->waker = std::move(waker);
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(queue_->mutex);
        // Tasks run unlocked from the swapped-out list, so one that posts adds to the next
        // delivery.
        due.swap(queue_->tasks);
    }
    for (const auto& task : due)
        std::ignore = guarded(task);
}

} // namespace qm
