/*
 * Splits WebSocket addresses into their parts and tests web addresses. The scheme is taken off the
 * front; then the path, the port and the brackets are cut from the rest in that order.
 */
#include "platform/zq/Endpoint.h"

#include <algorithm>
#include <charconv>

namespace qm::zq {
namespace {

bool isPrintable(std::string_view text) {
    // The byte is unsigned so that values above 0x7f, as in UTF-8 text, pass instead of counting
    // as negative.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte > ' ' && byte != 0x7f; });
}

bool take(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

} // namespace

std::optional<Endpoint> Endpoint::parse(std::string_view url) {
    Endpoint endpoint{.tls = take(url, "wss://")};
    if ((!endpoint.tls && !take(url, "ws://")) || !isPrintable(url))
        return std::nullopt;
    std::string_view host = url.substr(0, url.find('/'));
    endpoint.path = host.size() == url.size() ? "/" : url.substr(host.size());
    endpoint.port = endpoint.tls ? 443 : 80;
    // A colon within brackets belongs to an IPv6 address: "[::1]" keeps the default port, while
    // "[::1]:81" gets port 81 and then the host "::1".
    if (const auto colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        const auto [stop, error] = std::from_chars(host.data() + colon + 1, host.data() + host.size(), endpoint.port);
        if (error != std::errc() || stop != host.data() + host.size() || endpoint.port < 1 || endpoint.port > 65535)
            return std::nullopt;
        host = host.substr(0, colon);
    }
    if (host.ends_with(']') && take(host, "["))
        host.remove_suffix(1);
    endpoint.host = host;
    return host.empty() ? std::nullopt : std::optional(endpoint);
}

bool isWebAddress(std::string_view url) {
    return (take(url, "http://") || take(url, "https://")) && !url.empty() && isPrintable(url);
}

} // namespace qm::zq
