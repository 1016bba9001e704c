#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm::zq {

/// Neither side takes a frame that is longer.
inline constexpr std::size_t kMaxFrameSize = 16 << 20;

/// The names of the three connections.
namespace connection {
inline constexpr char login[] = "login";
inline constexpr char logic[] = "logic";
inline constexpr char message[] = "message";
} // namespace connection

/// A request, reply, push or connection event. On the wire it is one text frame.
struct WireMessage {
    /// The module.
    std::string model;
    std::string action;
    /// The JSON text of the fields.
    std::string data;
    /// The connection.
    std::string cname;
    /// Added to requests by the socket client, once their connection has one.
    std::string session;

    std::string encode() const;
    /// Nothing for a frame that is not a message.
    static std::optional<WireMessage> decode(std::string_view frame);
};

} // namespace qm::zq
