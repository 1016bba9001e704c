#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace qm {

/// Waits in real time, for tests of real sockets and processes. The limit only ends a test that has failed.
inline bool eventually(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + 120s; !done(); std::this_thread::sleep_for(1ms)) {
        if (std::chrono::steady_clock::now() > end)
            return false;
    }
    return true;
}

} // namespace qm
