#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <functional>
#include <memory>

namespace qm {

/// Carries work to the game thread, where it runs at the start of the next frame, in order, paused or not.
class Mailbox : public Singleton<Mailbox> {
    struct Queue;

public:
    /// What a worker thread holds. It may outlive the mailbox; what it posts then is dropped.
    class Sender {
    public:
        void post(std::function<void()> task) const;

    private:
        friend class Mailbox;
        explicit Sender(std::weak_ptr<Queue> queue) : queue_(std::move(queue)) {}

        std::weak_ptr<Queue> queue_;
    };

    Mailbox();

    Sender sender() const { return Sender(queue_); }
    /// From the game thread: runs `task` in the next frame, if its owner is still there.
    void post(const Owner& owner, std::function<void()> task) { sender().post(owner.whileAlive(std::move(task))); }

    /// Runs what was posted before this call.
    void deliver();
    bool hasMail() const;
    /// Called on the posting thread after each post, as by a host that sleeps until something happens. Set it before
    /// any worker starts.
    void setWaker(std::function<void()> waker);

private:
    std::shared_ptr<Queue> queue_;
};

} // namespace qm
