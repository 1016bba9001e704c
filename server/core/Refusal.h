#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qm::server {

/// Ends a request. Nothing that it changed is kept, and the player is shown the text as a toast.
class Refusal : public std::runtime_error {
public:
    /// Above 100, which the client shows as a toast.
    static constexpr int kCode = 101;

    using std::runtime_error::runtime_error;
};

/// For a request that no honest client sends.
inline constexpr char kBadRequest[] = "请求无效";

[[noreturn]] inline void refuse(const std::string& description = kBadRequest) {
    throw Refusal(description);
}

inline void require(bool condition, const std::string& description = kBadRequest) {
    if (!condition)
        refuse(description);
}

/// What a lookup found; a refusal when it found nothing.
template <class T>
T& existing(T* found, const std::string& description = kBadRequest) {
    require(found != nullptr, description);
    return *found;
}

/// The entry of `list` whose `projection` is `value`, such as the player's own row that a request names by its id; a
/// refusal when there is none.
template <class List, class Key, class Projection>
auto& listed(List& list, const Key& value, Projection projection, const std::string& description = kBadRequest) {
    const auto found = std::ranges::find(list, value, projection);
    require(found != std::ranges::end(list), description);
    return *found;
}

} // namespace qm::server
