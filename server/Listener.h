#pragma once

#include <functional>
#include <memory>

namespace qm::server {

class Server;

/// The server's sockets, on the loopback address only: WebSockets for the three servers, and HTTP for the files.
///
/// No client can stall or bloat it: a frame is no larger than the game's requests need, smaller still before a login,
/// and must come within seconds, and a connection without a login ends after a minute of silence. A peer that does
/// not read is not heard until it does, each connection and all of them together buffer a bounded amount, and idle
/// strangers are turned out, oldest first, before they can take the descriptors that players need. Files are served
/// from the server's own copy, and a reader who does not take his within seconds is cut off.
class Listener {
public:
    /// Port 0 picks a free one. Throws when the port can't be had.
    explicit Listener(int port);
    ~Listener();

    int port() const;
    /// For `ServerSetup::offload`: a few threads for the work, whose results the serving thread takes in turn.
    std::function<void(std::function<void()>, std::function<void()>)> offload();

    /// Serves until SIGINT or SIGTERM.
    void run(Server& server);

private:
    struct Sockets;

    std::unique_ptr<Sockets> sockets_;
};

} // namespace qm::server
