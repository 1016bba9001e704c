#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::zq {

/// Where a WebSocket goes.
struct Endpoint {
    bool tls = false;
    std::string host;
    int port = 0;
    /// With its leading "/".
    std::string path;

    /// Reads "ws://host[:port][/path]" or "wss://...". Nothing for any other text.
    static std::optional<Endpoint> parse(std::string_view url);

    bool operator==(const Endpoint&) const = default;
};

/// Whether an address starts with "http://" or "https://" and holds no blank or control character.
bool isWebAddress(std::string_view url);

} // namespace qm::zq
