/*
 * One thread sleeps in `poll` on an eventfd and on the descriptors of the armed sockets. `arm`,
 * `leave` and the destructor change the shared state under the mutex and then write to the
 * eventfd, so that the thread wakes and builds its list anew. A socket with news is marked as
 * told, which keeps it off the list until it is armed again.
 */
#include "platform/zq/SocketWatcher.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace qm::zq {

SocketWatcher::SocketWatcher(std::function<void()> wake)
    : wake_(std::move(wake)), interruption_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (interruption_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot watch the sockets");
    thread_ = std::thread([this] { watch(); });
}

SocketWatcher::~SocketWatcher() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    interrupt();
    thread_.join();
    ::close(interruption_);
}

SocketWatcher::Key SocketWatcher::join() {
    const std::lock_guard lock(mutex_);
    return ++lastKey_;
}

void SocketWatcher::arm(Key key, Interest interest) {
    {
        const std::lock_guard lock(mutex_);
        Watched& watched = watched_[key];
        // An equal interest that is still being watched needs no interruption. One that was told
        // must be armed again even if it is equal.
        if (watched.interest == interest && !watched.told)
            return;
        watched = {interest};
    }
    interrupt();
}

void SocketWatcher::leave(Key key) {
    {
        const std::lock_guard lock(mutex_);
        if (watched_.erase(key) == 0)
            return;
    }
    interrupt();
}

void SocketWatcher::interrupt() const {
    // An eventfd takes eight bytes and adds them to its counter, so several interruptions before a
    // read merge into one.
    const std::uint64_t one = 1;
    // A full counter has already interrupted the wait.
    [[maybe_unused]] const auto written = ::write(interruption_, &one, sizeof one);
}

void SocketWatcher::watch() {
    std::vector<pollfd> descriptors;
    std::vector<Key> keys;
    for (;;) {
        // Slot 0 belongs to the eventfd. Its key 0 is no socket's, since `join` counts from 1.
        descriptors.assign(1, {interruption_, POLLIN, 0});
        keys.assign(1, 0);
        {
            const std::lock_guard lock(mutex_);
            if (ending_)
                return;
            for (const auto& [key, watched] : watched_) {
                const Interest& interest = watched.interest;
                if (watched.told || interest.descriptor < 0 || !(interest.read || interest.write))
                    continue;
                const short events = static_cast<short>((interest.read ? POLLIN : 0) | (interest.write ? POLLOUT : 0));
                descriptors.push_back({interest.descriptor, events, 0});
                keys.push_back(key);
            }
        }
        if (::poll(descriptors.data(), descriptors.size(), -1) < 0)
            continue; // A signal, or the system short of memory for a moment.
        if (descriptors[0].revents) {
            std::uint64_t count = 0;
            // Reading sets the counter back to zero; otherwise the next wait would return at once.
            [[maybe_unused]] const auto read = ::read(interruption_, &count, sizeof count);
        }
        bool news = false;
        {
            const std::lock_guard lock(mutex_);
            for (std::size_t at = 1; at < descriptors.size(); ++at) {
                // The mutex was free during the wait, so the socket may have left or been armed
                // with another descriptor.
                const auto found = watched_.find(keys[at]);
                // What was armed anew meanwhile is watched in the next round.
                if (descriptors[at].revents && found != watched_.end() &&
                    found->second.interest.descriptor == descriptors[at].fd && !found->second.told)
                    news = found->second.told = true;
            }
        }
        // Called without the mutex, and once for all the news of a round.
        if (news)
            wake_();
    }
}

} // namespace qm::zq
