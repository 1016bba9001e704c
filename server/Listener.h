#pragma once

#include <memory>

namespace qm::server {

class Server;

/// The server's sockets, on the loopback address only: WebSockets for the three servers, and HTTP for the files.
class Listener {
public:
    /// Port 0 picks a free one. Throws when the port can't be had.
    explicit Listener(int port);
    ~Listener();

    int port() const;

    /// Serves until SIGINT or SIGTERM.
    void run(Server& server);

private:
    struct Sockets;

    std::unique_ptr<Sockets> sockets_;
};

} // namespace qm::server
