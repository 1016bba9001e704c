#include "platform/core/Mailbox.h"

#include "platform/core/Diagnostics.h"

#include <mutex>
#include <tuple>
#include <vector>

namespace qm {

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Mailbox::Mailbox() : queue_(std::make_shared<Queue>()) {}

void Mailbox::Sender::post(std::function<void()> task) const {
    if (const auto queue = queue_.lock()) {
        const std::lock_guard lock(queue->mutex);
        queue->tasks.push_back(std::move(task));
    }
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(queue_->mutex);
        due.swap(queue_->tasks);
    }
    for (const auto& task : due)
        std::ignore = guarded(task);
}

} // namespace qm
