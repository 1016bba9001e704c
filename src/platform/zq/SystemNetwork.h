#pragma once

#include "platform/zq/Network.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace qm::zq {

class SocketWatcher;

/// Real sockets. Under TLS a peer must prove its name.
class SystemNetwork : public Network {
public:
    /// Trusts the certificates of the given file, or else the system's. `wake`, if any, is called on another thread
    /// whenever a socket has news that nobody has polled yet, or a name is found, so that a host may sleep meanwhile.
    explicit SystemNetwork(std::filesystem::path trusted = {}, std::function<void()> wake = {})
        : trusted_(std::move(trusted)), wake_(std::move(wake)) {}

    std::unique_ptr<Socket> connect(const Endpoint& endpoint) override;
    std::unique_ptr<Transfer> fetch(const std::string& url) override;

private:
    std::filesystem::path trusted_;
    std::function<void()> wake_;
    /// Made with the first socket, and shared by all, which may outlive the network.
    std::shared_ptr<SocketWatcher> watcher_;
};

} // namespace qm::zq
