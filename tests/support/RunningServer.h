#pragma once

#include "platform/core/Value.h"
#include "platform/zq/Network.h"
#include "tests/support/Process.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The real server program on a free port, spoken to as any client on the machine could.
struct RunningServer {
    /// With `descriptors`, the program may open no more files than that.
    explicit RunningServer(const std::filesystem::path& state, std::optional<int> descriptors = std::nullopt);

    /// Sends one frame to the account server. Gives the reply's fields, or nothing when the connection is closed.
    std::optional<Value> ask(const std::string& frame) const;
    /// The beginning of the answer to raw bytes.
    std::string answerTo(std::string_view bytes) const;
    /// The program's resident memory, and the most it has held, in MiB.
    double residentMiB() const { return statusMiB("VmRSS:"); }
    double peakMiB() const { return statusMiB("VmHWM:"); }

    Process process;
    std::filesystem::path state;
    int port;

private:
    double statusMiB(std::string_view field) const;
};

/// A WebSocket to the server, through the client's own socket.
class Line {
public:
    Line(const RunningServer& server, std::string_view path);

    /// Sends a request, with the session that the last login reply gave, if any.
    void send(std::string_view action, const Value& fields = Value::object());
    void sendFrame(std::string frame) { socket_->send(std::move(frame)); }
    /// The next reply's fields, or nothing when the connection ends first.
    std::optional<Value> reply();
    /// `send`, then `reply`.
    std::optional<Value> ask(std::string_view action, const Value& fields = Value::object());
    /// The next event without waiting, if one has come.
    std::optional<zq::Socket::Event> poll() { return socket_->poll(); }

    /// Logs a channel account in to the game server with a ticket of the server's key. Gives the login reply.
    Value logInAs(std::string_view account, std::string_view zone = "harbour");

private:
    const RunningServer& server_;
    std::unique_ptr<zq::Socket> socket_;
    std::string session_;
};

/// A bare TCP connection that does no more than it is told, for a client that misbehaves.
class RawSocket {
public:
    explicit RawSocket(int port);
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;
    ~RawSocket();

    /// Asks for a WebSocket on the path. Whether it was granted.
    bool upgrade(std::string_view path);
    /// The head of a masked text frame of `length` bytes, and then `part` of them, all `fill`.
    bool sendPartOfFrame(std::size_t length, std::size_t part, char fill = ' ');
    /// Bytes as they stand: a request of HTTP, say. Whether they went out.
    bool sendBytes(std::string_view bytes) { return write(bytes); }
    /// A whole masked text frame. Whether it went out: a server that does not read for two seconds takes no more.
    bool sendFrame(std::string_view text);
    /// The text of the next frame that the server sends, or nothing when it closes first.
    std::optional<std::string> receiveFrame();
    /// Whether the server has closed the connection. Reads and drops what has come.
    bool isClosed();
    /// The bytes that have come and wait to be read.
    std::size_t unread() const;

private:
    bool write(std::string_view bytes);
    bool read(char* bytes, std::size_t count);

    int descriptor_;
};

/// The key of channel accounts that the server keeps in its state.
std::string channelKeyOf(const RunningServer& server);

/// A connection that logs in to the game server with a channel's ticket, as a client that may then misbehave. Throws
/// when the login gets no answer.
struct RawPlayer {
    RawPlayer(const RunningServer& server, std::string_view account);

    /// A request with the connection's session.
    std::string request(std::string_view action, const Value& fields = Value::object()) const;

    RawSocket socket;
    /// The login's fields.
    Value reply;
    std::string session;
};

} // namespace qm
