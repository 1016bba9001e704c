#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace qm::zq {

/// Wakes the game thread, which reads its sockets only in its frames, when one of them has news: something to read,
/// room to write, a connection made or lost. One thread watches every socket of a network, and sleeps meanwhile.
///
/// A socket is watched from the moment that the game thread arms it, once it has read it through, until it has news:
/// then `wake` is called, on the watcher's thread, and the socket is left alone until it is armed again. So a socket
/// wakes nobody twice for the same news, and the watcher never spins.
class SocketWatcher {
public:
    /// What a socket waits for.
    struct Interest {
        int descriptor = -1;
        bool read = false;
        bool write = false;

        bool operator==(const Interest&) const = default;
    };
    using Key = std::uint64_t;

    /// Throws when the system gives it no thread or no way to interrupt its wait.
    explicit SocketWatcher(std::function<void()> wake);
    ~SocketWatcher();
    SocketWatcher(const SocketWatcher&) = delete;
    SocketWatcher& operator=(const SocketWatcher&) = delete;

    /// A key for a new socket.
    Key join();
    /// From the game thread: watches the socket for `interest`, which may name no descriptor, or nothing to wait for.
    void arm(Key key, Interest interest);
    /// Before the socket closes its descriptor.
    void leave(Key key);

private:
    struct Watched {
        Interest interest;
        /// It had news since it was armed.
        bool told = false;
    };

    void watch();
    void interrupt() const;

    std::function<void()> wake_;
    int interruption_ = -1;
    std::mutex mutex_;
    std::map<Key, Watched> watched_;
    Key lastKey_ = 0;
    bool ending_ = false;
    std::thread thread_;
};

} // namespace qm::zq
