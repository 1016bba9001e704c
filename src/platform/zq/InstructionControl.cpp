/*
 * Carries messages between the game and its named connections. send writes to a socket at once,
 * but whatever comes back, along with events about the connections themselves, is queued in
 * inbox_. Each update polls the sockets, then checks the time limits, then hands the queue to the
 * receiver. Times are measured on now_, which the timer step advances. initSession must follow
 * initCommunication, since opening a connection forgets its session.
 */
#include "platform/zq/InstructionControl.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Timers.h"
#include "platform/core/Value.h"
#include "platform/zq/LanguageProperties.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace qm::zq {
namespace {

/// Touches come in bursts; one ping answers for them all.
constexpr double kHeartSilence = 2;
/// A peer that floods must not hold up the frame.
constexpr int kEventsPerFrame = 64;

/// The fields of an error after which only a restart helps.
Value fatalError(std::string_view textKey) {
    return {{"description", text(textKey)}, {"code", -1}};
}

} // namespace

InstructionControl::InstructionControl(Endpoint accountServer, Receiver receiver)
    : accountServer_(std::move(accountServer)), receiver_(std::move(receiver)) {
    const auto step = [this](double seconds) {
        now_ += seconds;
        update();
    };
    Timers::fun_Instance().poll(*this, step);
}

void InstructionControl::initCommunication(std::string_view connection, std::string host, int port,
                                           std::string_view path, int /*type*/) {
    closeCommunication(connection);
    open(named(connection), {accountServer_.tls, std::move(host), port, fmt::format("/{}", path)});
}

void InstructionControl::closeCommunication(std::string_view connection) {
    Connection& line = named(connection);
    // The fresh value drops the socket and the session and sets the state to Closed. The name is
    // carried over because named searches by it.
    line = {line.name};
    std::erase_if(inbox_, [&](const WireMessage& message) { return message.cname == line.name; });
}

void InstructionControl::initSession(std::string_view connection, std::string session) {
    named(connection).session = std::move(session);
}

void InstructionControl::send(WireMessage message) {
    Connection& line = named(message.cname);
    message.session = line.session;
    std::string frame = message.encode();
    // Thrown before anything is recorded, so a request that is too long leaves no entry in
    // unanswered_.
    if (frame.size() > kMaxFrameSize)
        throw std::length_error(fmt::format("the request {} is too long to send", message.action));
    if (line.name == connection::login) {
        // Stored under the action its reply will bear: "x" waits for "x_back". take strikes the
        // entry off, and failAccountRequests answers those still left.
        unanswered_.push_back({message.model, message.action + "_back"});
        // Losing the connection drops its socket, so the next request finds none and connects
        // anew.
        if (!line.socket)
            open(line, accountServer_);
    }
    if (line.socket)
        line.socket->send(std::move(frame));
    else
        announce(line, "error");
}

void InstructionControl::sendHeart() {
    for (Connection& line : connections_)
        ping(line, kHeartSilence);
}

double InstructionControl::restFor() const {
    const bool awaiting =
        behind_ || !unanswered_.empty() || !inbox_.empty() || std::ranges::any_of(connections_, [](const auto& line) {
            return line.state == State::Opening || line.pingedAt.has_value();
        });
    if (awaiting)
        return 0;
    double rest = std::numeric_limits<double>::infinity();
    for (const Connection& line : connections_) {
        // A Lost connection counts too, as its ping must still fall due. Last heard at 100, with
        // now_ at 105, it leaves 15 seconds. With no connection in either state the rest is
        // infinite.
        if (line.state == State::Open || line.state == State::Lost)
            rest = std::min(rest, std::max(0.0, line.heardAt + kPingInterval - now_));
    }
    return rest;
}

InstructionControl::Connection& InstructionControl::named(std::string_view name) {
    const auto found = std::ranges::find(connections_, name, &Connection::name);
    if (found == connections_.end())
        throw std::invalid_argument(fmt::format("there is no connection \"{}\"", name));
    return *found;
}

void InstructionControl::open(Connection& line, const Endpoint& endpoint) {
    line = {.name = line.name, .state = State::Opening, .socket = Network::fun_Instance().connect(endpoint)};
    // Here this marks the start of the opening, from which watch counts kOpenLimit.
    line.heardAt = now_;
}

void InstructionControl::update() {
    behind_ = false;
    for (Connection& line : connections_) {
        int count = 0;
        // The socket is tested on each round because take may lose the connection and drop it.
        for (; line.socket && count < kEventsPerFrame; ++count) {
            auto event = line.socket->poll();
            if (!event)
                break;
            take(line, *event);
        }
        // A full count may leave events unread, so restFor returns 0.
        behind_ = behind_ || count == kEventsPerFrame;
        watch(line);
    }
    // What a receiver's own calls put into the inbox waits for the next frame.
    for (auto due = inbox_.size(); due > 0 && !inbox_.empty(); --due) {
        // The message is moved out before the call because the receiver may change the inbox, for
        // instance by closing a connection, which erases its messages. That is also why the loop
        // tests for an empty inbox as well as the count.
        const WireMessage message = std::move(inbox_.front());
        inbox_.pop_front();
        std::ignore = guarded([&] { receiver_(message); });
    }
}

void InstructionControl::take(Connection& line, const Socket::Event& event) {
    using enum Socket::Event::Kind;
    if (event.kind == Closed)
        return lose(line, event.text);
    // Whatever arrives, except a closing, proves the peer alive and settles a pending ping, not
    // just the answer to it.
    line.heardAt = now_;
    line.pingedAt.reset();
    if (event.kind == Opened) {
        line.state = State::Open;
        if (line.name != connection::login)
            announce(line, "connect_success");
    } else if (event.kind == Text) {
        auto message = event.text.size() <= kMaxFrameSize ? WireMessage::decode(event.text) : std::nullopt;
        if (!message)
            return lose(line, "the server sent something that is no message");
        // One entry is struck off for each reply, so two equal requests wait for two replies.
        if (const auto request = std::ranges::find(unanswered_, message->action, &WireMessage::action);
            request != unanswered_.end())
            unanswered_.erase(request);
        message->cname = line.name;
        inbox_.push_back(std::move(*message));
    }
}

void InstructionControl::watch(Connection& line) {
    if (line.state == State::Opening && now_ - line.heardAt >= kOpenLimit)
        return lose(line, "no answer");
    // A pending ping is not renewed, so pingedAt keeps its first time: last heard at 100, a
    // connection is pinged at 120 and given up at 140.
    ping(line, kPingInterval);
    if (!line.pingedAt || now_ - *line.pingedAt < kPongLimit)
        return;
    if (line.name == connection::login)
        return lose(line, "no answer to a ping");
    // Back in Closed, it is pinged no more, so the time-out is told once.
    line = {line.name};
    inbox_.push_back({"sys", "time_out", fatalError("sys.time.out").set("server", line.name).dump(), line.name});
}

void InstructionControl::ping(Connection& line, double silence) {
    if (line.pingedAt || now_ - line.heardAt < silence || (line.state != State::Open && line.state != State::Lost))
        return;
    line.pingedAt = now_;
    // A Lost connection has no socket, yet pingedAt is set. As nothing can answer, the time-out in
    // watch is bound to follow unless the connection is closed or reopened.
    if (line.socket)
        line.socket->ping();
}

void InstructionControl::lose(Connection& line, std::string_view reason) {
    logLine(fmt::format("connection {} ended: {}", line.name, reason));
    // Read before the connection is overwritten, since both the new state and the event depend on
    // it.
    const bool wasOpen = line.state == State::Open;
    // The game never reopens a lost "logic". It stays in the round of pings, whose time-out offers the restart.
    line = {.name = line.name, .state = wasOpen && line.name == connection::logic ? State::Lost : State::Closed};
    // The silence starts afresh, so a lost "logic" times out 40 seconds from now, or sooner if
    // sendHeart pings it early.
    line.heardAt = now_;
    if (line.name == connection::login)
        failAccountRequests();
    else
        announce(line, wasOpen ? "error" : "connect_fail");
}

void InstructionControl::failAccountRequests() {
    // The list is emptied as it is taken, so a waiting request gets one error, under the action of
    // the reply it waited for.
    for (const WireMessage& reply : std::exchange(unanswered_, {}))
        inbox_.push_back({reply.model, reply.action, fatalError("server.connect.fail").dump(), connection::login});
}

void InstructionControl::announce(const Connection& line, std::string_view event) {
    inbox_.push_back({"sys", std::string(event), Value{{"server", line.name}}.dump(), line.name});
}

} // namespace qm::zq
