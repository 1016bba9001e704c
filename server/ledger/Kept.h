#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm::server {

/// What a store of the books holds of messages, logs and boxes stays bounded however long the server runs: each list
/// is kept oldest first, and trimmed by one of these whenever something is added to it.

/// Drops the oldest, so that at most `kept` are left.
template <class T>
void keepNewest(std::vector<T>& entries, std::size_t kept) {
    if (entries.size() > kept)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kept));
}

/// Drops those whose time, `at`, lies more than `days` before `now`.
template <class T>
void keepDays(std::vector<T>& entries, std::int64_t T::*at, std::int64_t now, int days) {
    const std::int64_t since = now - std::int64_t{days} * 24 * 3600;
    entries.erase(entries.begin(), std::ranges::find_if(entries, [&](const T& entry) { return entry.*at >= since; }));
}

} // namespace qm::server
