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

/// A reply whose data is read into `Record`, its one record; `void` for one that nothing reads.
template <class Record>
struct NetReplyOf : NetReply {
    using record = Record;

    constexpr NetReplyOf(std::string_view module, std::string_view name) : NetReply{module, name} {}
};

/// A request whose reply is read into `Record`.
template <class Record>
struct NetActionOf : NetAction {
    using record = Record;

    constexpr NetActionOf(std::string_view module, std::string_view name, std::string_view back)
        : NetAction{module, name, back} {}

    constexpr NetReplyOf<Record> reply() const { return {module, back}; }
};

} // namespace qm
