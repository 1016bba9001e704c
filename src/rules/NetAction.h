#pragma once

#include <string_view>

namespace qm {

/// A reply, push or connection event, as the wire names it.
struct NetReply {
    std::string_view module;
    std::string_view name;

    constexpr bool operator==(const NetReply&) const = default;
};

/// A request, as the wire names it.
struct NetAction {
    std::string_view module;
    std::string_view name;
    std::string_view back; ///< The name of its reply.

    constexpr bool operator==(const NetAction&) const = default;
};

} // namespace qm
