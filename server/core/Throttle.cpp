/*
 * Counts failures by key and derives from them the wait before the next try. `wait` changes
 * nothing: the caller reports a wrong try by `fail`.
 */
#include "server/core/Throttle.h"

#include <algorithm>

namespace qm::server {

std::int64_t Throttle::wait(const std::string& key, std::int64_t now) const {
    const auto found = failures_.find(key);
    if (found == failures_.end() || found->second.count < kFreeTries || now - found->second.last >= kMemory)
        return 0;
    // The third failure costs 1 second, the fourth 2, the eighth 32; the ninth would cost 64 and
    // is cut to 60.
    const int doublings = std::min(found->second.count - kFreeTries, 6);
    return std::max<std::int64_t>(0, found->second.last + std::min(kLongestWait, std::int64_t{1} << doublings) - now);
}

void Throttle::fail(const std::string& key, std::int64_t now) {
    // Doubling the mark over what is left keeps these sweeps rare.
    if (failures_.size() >= pruneAt_) {
        std::erase_if(failures_, [now](const auto& entry) { return now - entry.second.last >= kMemory; });
        pruneAt_ = std::max<std::size_t>(1024, 2 * failures_.size());
    }
    Failures& failures = failures_[key];
    if (now - failures.last >= kMemory)
        failures.count = 0;
    ++failures.count;
    failures.last = now;
}

} // namespace qm::server
