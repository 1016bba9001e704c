#pragma once

#include "platform/native/zq/Network.h"

#include <filesystem>

namespace qm::zq {

/// Real sockets. Under TLS a peer must prove its name.
class SystemNetwork : public Network {
public:
    /// Trusts the certificates of the given file, or else the system's.
    explicit SystemNetwork(std::filesystem::path trusted = {}) : trusted_(std::move(trusted)) {}

    std::unique_ptr<Socket> connect(const Endpoint& endpoint) override;
    std::unique_ptr<Transfer> fetch(const std::string& url) override;

private:
    std::filesystem::path trusted_;
};

} // namespace qm::zq
