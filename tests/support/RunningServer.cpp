/*
 * Starts the real server program and talks to it over loopback at several depths. RunningServer
 * owns the process and asks single questions, Line keeps one connection with its session through
 * the game's own network code, and RawSocket writes WebSocket bytes by hand, so that a test can
 * send partial frames or leave answers unread. RawPlayer logs in over such a raw socket. The port
 * is known only once the server has printed it, and logins are signed with the key that the server
 * keeps in its state folder.
 */
#include "tests/support/RunningServer.h"

#include "platform/core/Files.h"
#include "platform/core/Locations.h"
#include "platform/zq/Bytes.h"
#include "platform/zq/SystemNetwork.h"
#include "platform/zq/WireMessage.h"
#include "tests/support/RealTime.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qm {
namespace {

// The shell sets the descriptor limit and then replaces itself, as env does after it, so the limit
// carries over and the process id is the server's own. In the script, $0 is the word env and $@
// the rest. Port 0 lets the system choose a free one.
Process startServer(const std::filesystem::path& state, std::optional<int> descriptors) {
    const std::string limit = descriptors ? fmt::format("ulimit -n {} && ", *descriptors) : "";
    // Under the address sanitizer, freed memory would stay in its quarantine, out of the system's reach.
    return Process({"sh", "-c", limit + "exec \"$0\" \"$@\"", "env", "ASAN_OPTIONS=quarantine_size_mb=0",
                    "LSAN_OPTIONS=detect_leaks=1", locations::programs() / "quelmarch-server", "--port", "0", "--state",
                    state});
}

} // namespace

// Reading the port also waits for the server to announce that it listens. If it ends before that,
// awaitLine throws with its output.
RunningServer::RunningServer(const std::filesystem::path& state, std::optional<int> descriptors)
    : process(startServer(state, descriptors)),
      state(state),
      port(std::stoi(process.awaitLine("listening on 127.0.0.1:"))) {}

std::optional<Value> RunningServer::ask(const std::string& frame) const {
    const auto socket = zq::SystemNetwork().connect({false, "127.0.0.1", port, "/accountServer/interface"});
    socket->send(frame);
    std::optional<zq::Socket::Event> event;
    // An empty poll means that nothing has come yet, and the opening of the connection is no
    // answer, so both keep the wait going.
    eventually([&] { return (event = socket->poll()) && event->kind != zq::Socket::Event::Kind::Opened; });
    const auto reply = zq::WireMessage::decode(event.value().text);
    return reply ? std::optional(Value::parse(reply->data)) : std::nullopt;
}

std::string RunningServer::answerTo(std::string_view bytes) const {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string answer(64, '\0');
    const bool sent = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      ::write(socket, bytes.data(), bytes.size()) > 0;
    // Takes what a single read gives, at most 64 bytes. A failed connection, write or read and a
    // close without an answer all come back as an empty string.
    answer.resize(sent ? std::max<ssize_t>(::read(socket, answer.data(), answer.size()), 0) : 0);
    ::close(socket);
    return answer;
}

// The field needs its colon, as the number is parsed right behind it: "VmRSS:" on a line with 2048
// kB gives 2.0.
double RunningServer::statusMiB(std::string_view field) const {
    std::ifstream status(fmt::format("/proc/{}/status", process.id()));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the server's memory cannot be read");
}

Line::Line(const RunningServer& server, std::string_view path)
    : server_(server), socket_(zq::SystemNetwork().connect({false, "127.0.0.1", server.port, std::string(path)})) {}

void Line::send(std::string_view action, const Value& fields) {
    // The module is the part before the dot: "login.login" belongs to "login".
    const std::string module(action.substr(0, action.find('.')));
    socket_->send(zq::WireMessage{module, std::string(action), fields.dump(), "", session_}.encode());
}

std::optional<Value> Line::reply() {
    std::optional<zq::Socket::Event> event;
    using Kind = zq::Socket::Event::Kind;
    eventually([&] { return (event = socket_->poll()) && (event->kind == Kind::Text || event->kind == Kind::Closed); });
    if (!event || event->kind != Kind::Text)
        return std::nullopt;
    Value fields = Value::parse(zq::WireMessage::decode(event->text).value().data);
    // The session from a reply goes out with every later send, which is why a login must come
    // first on a line.
    fields["sessionId"].readInto(session_);
    return fields;
}

std::optional<Value> Line::ask(std::string_view action, const Value& fields) {
    send(action, fields);
    return reply();
}

Value Line::logInAs(std::string_view account, std::string_view zone) {
    const Value fields{
        {"token", zq::signTicket(channelKeyOf(server_), account)}, {"platform", "301"}, {"serverTag", zone}};
    auto reply = ask("login.login", fields);
    // A refused login is still a reply, recognised by its description.
    if (!reply || reply->has("description"))
        throw std::runtime_error(fmt::format("{} cannot log in", account));
    return *reply;
}

RawSocket::RawSocket(int port) : descriptor_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (descriptor_ < 0 || ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error(fmt::format("cannot connect to port {}", port));
    // A test that waits for the server in vain fails rather than hangs.
    const timeval patience{.tv_sec = 30, .tv_usec = 0};
    // Sending gives up sooner than receiving: when the server stops reading and the buffers are
    // full, write returns false after about two seconds.
    const timeval sendingPatience{.tv_sec = 2, .tv_usec = 0};
    ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &sendingPatience, sizeof sendingPatience);
}

RawSocket::~RawSocket() {
    ::close(descriptor_);
}

bool RawSocket::upgrade(std::string_view path) {
    write(fmt::format("GET {} HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                      "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n",
                      path));
    std::string answer;
    // Reads byte by byte to stop exactly at the blank line. A larger read could swallow the start
    // of the first frame.
    for (char c = 0; !answer.ends_with("\r\n\r\n") && ::read(descriptor_, &c, 1) == 1;)
        answer += c;
    return answer.starts_with("HTTP/1.1 101");
}

// Announces length bytes but sends only part of them, filled with one character, so the server is
// left waiting for the rest. The length takes one of three forms: 125 fits in the second byte, 300
// is sent as 126 followed by the bytes 1 and 44, and from 65536 on it takes eight bytes. The bit
// 0x80 marks the frame as masked, which the protocol demands of a client.
bool RawSocket::sendPartOfFrame(std::size_t length, std::size_t part, char fill) {
    std::string head = "\x81";
    if (length < 126) {
        head += static_cast<char>(0x80 | length);
    } else if (length < 65536) {
        head += static_cast<char>(0x80 | 126);
        for (int shift = 8; shift >= 0; shift -= 8)
            head += static_cast<char>((length >> shift) & 0xff);
    } else {
        head += static_cast<char>(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            head += static_cast<char>((length >> shift) & 0xff);
    }
    // A mask of zeros leaves the text as it is.
    bool sent = write(head + std::string(4, '\0'));
    constexpr std::size_t kPiece = 1 << 20;
    // Goes out in pieces of 1 MiB, so a huge frame never stands in memory whole. With part 0 only
    // the head is sent.
    for (std::size_t done = 0; sent && done < part; done += kPiece)
        sent = write(std::string(std::min(kPiece, part - done), fill));
    return sent;
}

bool RawSocket::sendFrame(std::string_view text) {
    return sendPartOfFrame(text.size(), 0) && write(text);
}

// Expects frames without a mask, as servers send them, and does not look at the frame's kind: a
// close frame comes back as its payload. Nothing is returned when the connection ends or the wait
// runs out.
std::optional<std::string> RawSocket::receiveFrame() {
    unsigned char head[2];
    if (!read(reinterpret_cast<char*>(head), 2))
        return std::nullopt;
    std::uint64_t length = head[1] & 0x7f;
    if (length >= 126) {
        unsigned char extended[8];
        const int size = length == 126 ? 2 : 8;
        if (!read(reinterpret_cast<char*>(extended), size))
            return std::nullopt;
        length = 0;
        // The most significant byte comes first: 1 and 44 make 300.
        for (int at = 0; at < size; ++at)
            length = length << 8 | extended[at];
    }
    std::string text(length, '\0');
    return read(text.data(), length) ? std::optional(text) : std::nullopt;
}

bool RawSocket::read(char* bytes, std::size_t count) {
    for (std::size_t got = 0; got < count;) {
        const ssize_t part = ::recv(descriptor_, bytes + got, count - got, 0);
        // Zero means that the other side has closed; a negative count is an error or the receive
        // timeout.
        if (part <= 0)
            return false;
        got += part;
    }
    return true;
}

// Throws away whatever has arrived, since a close shows only behind the last unread byte. Frames
// still wanted must be received before this is called.
bool RawSocket::isClosed() {
    char bytes[4096];
    for (;;) {
        const ssize_t count = ::recv(descriptor_, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            return true;
        if (count < 0)
            return false;
    }
}

// Counts the bytes that wait in the socket without taking them out.
std::size_t RawSocket::unread() const {
    int count = 0;
    return ::ioctl(descriptor_, FIONREAD, &count) == 0 ? count : 0;
}

bool RawSocket::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // With MSG_NOSIGNAL a broken connection makes this return false; otherwise SIGPIPE would
        // end the test program.
        const ssize_t written = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

std::string channelKeyOf(const RunningServer& server) {
    return readFile(server.state / "channel.key").value();
}

// Upgrades, logs in and waits for the answer in that order, so session is filled in before a test
// can call request.
RawPlayer::RawPlayer(const RunningServer& server, std::string_view account) : socket(server.port) {
    socket.upgrade("/gameServer/interface");
    const Value login{
        {"token", zq::signTicket(channelKeyOf(server), account)}, {"platform", "301"}, {"serverTag", "harbour"}};
    socket.sendFrame(zq::WireMessage{"login", "login.login", login.dump()}.encode());
    const auto answer = socket.receiveFrame();
    if (!answer)
        throw std::runtime_error(fmt::format("{} got no answer to the login", account));
    reply = Value::parse(zq::WireMessage::decode(*answer).value().data);
    session = reply["sessionId"].toString();
}

// Only builds the message. The test sends it over socket itself, whole or in part.
std::string RawPlayer::request(std::string_view action, const Value& fields) const {
    const std::string module(action.substr(0, action.find('.')));
    return zq::WireMessage{module, std::string(action), fields.dump(), "", session}.encode();
}

} // namespace qm
