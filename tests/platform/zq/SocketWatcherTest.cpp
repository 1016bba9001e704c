#include "platform/zq/SocketWatcher.h"

#include "tests/support/RealTime.h"

#include <gtest/gtest.h>

#include <atomic>

#include <sys/socket.h>
#include <unistd.h>

namespace qm::zq {
namespace {

/// Two ends of a local stream.
struct Pair {
    int ends[2] = {-1, -1};

    Pair() { ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends); }
    ~Pair() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    void say() const { ASSERT_EQ(::write(ends[1], "x", 1), 1); }
};

TEST(SocketWatcher, NewsWakesOnceUntilTheSocketIsArmedAgain) {
    std::atomic<int> wakes = 0;
    SocketWatcher watcher([&] { ++wakes; });
    const Pair first;
    const Pair second;
    const auto one = watcher.join();
    const auto other = watcher.join();

    // Armed for what it does not wait for, or for nothing, it says nothing.
    watcher.arm(one, {first.ends[0], false, false});
    watcher.arm(other, {-1, true, true});
    first.say();
    watcher.arm(one, {first.ends[0], true, false});
    ASSERT_TRUE(eventually([&] { return wakes == 1; }));

    // Unread, the first stays ready, and would wake again in each round of a watcher that spun.
    second.say();
    watcher.arm(other, {second.ends[0], true, false});
    ASSERT_TRUE(eventually([&] { return wakes >= 2; }));
    EXPECT_EQ(wakes, 2);
    // Armed again, once it has been read through, it tells of what is still there.
    watcher.arm(one, {first.ends[0], true, false});
    ASSERT_TRUE(eventually([&] { return wakes == 3; }));

    // Room to write is news too.
    watcher.arm(other, {second.ends[1], false, true});
    ASSERT_TRUE(eventually([&] { return wakes == 4; }));
}

} // namespace
} // namespace qm::zq
