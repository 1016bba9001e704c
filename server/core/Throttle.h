#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qm::server {

/// Slows down guessing. After a few failures under a key (an account's name, a connection), each further try must
/// wait, twice as long after each failure, up to a minute. A key is forgotten a quarter of an hour after its last
/// failure, so that what is kept stays bounded by what can be tried in that time.
class Throttle {
public:
    static constexpr int kFreeTries = 3;
    static constexpr std::int64_t kLongestWait = 60;
    static constexpr std::int64_t kMemory = 15 * 60;

    /// The seconds that a try under the key must still wait; 0 when it may go ahead.
    std::int64_t wait(const std::string& key, std::int64_t now) const;
    void fail(const std::string& key, std::int64_t now);
    void forgive(const std::string& key) { failures_.erase(key); }

private:
    struct Failures {
        int count = 0;
        std::int64_t last = 0;
    };

    std::map<std::string, Failures> failures_;
    std::size_t pruneAt_ = 1024;
};

} // namespace qm::server
