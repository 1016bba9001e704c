#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"
#include "platform/zq/Network.h"
#include "platform/zq/WireMessage.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm::zq {

/// The socket client: three named connections over the run's `Network`. What arrives is handed to the receiver in a
/// later frame, paused or not, never inside a call of the game.
///
/// "logic" and "message" are opened by the game, and tell their fate as messages of the module "sys". "login" opens
/// whenever it is needed and has no events: a request that it cannot carry is answered with a fatal error.
class InstructionControl : public Singleton<InstructionControl>, Owner {
public:
    using Receiver = std::function<void(const WireMessage&)>;

    /// Seconds to open a connection, of silence before a ping, and to answer a ping.
    static constexpr double kOpenLimit = 10;
    static constexpr double kPingInterval = 20;
    static constexpr double kPongLimit = 20;

    /// The host emplaces it. When the account server uses TLS, so do the other two.
    InstructionControl(Endpoint accountServer, Receiver receiver);

    static InstructionControl& getInstance() { return fun_Instance(); }

    /// Opens a connection, in place of an earlier one of that name. Both types are the same WebSocket.
    void initCommunication(std::string_view connection, std::string host, int port, std::string_view path, int type);
    /// Nothing more is heard of the connection, and its session is forgotten.
    void closeCommunication(std::string_view connection);
    void initSession(std::string_view connection, std::string session);
    const std::string& session(std::string_view connection) { return named(connection).session; }

    /// On a connection that is not open, this gives the event "error".
    void send(WireMessage message);
    /// Pings the connections that have been silent for a moment.
    void sendHeart();
    /// The real seconds until it must read its sockets although they are quiet: 0 while it waits for something that
    /// comes soon (a connection that opens, a ping's answer, the reply to a request, messages not yet received), else
    /// until a ping is due. What arrives unasked in between wakes the host by way of the network.
    double restFor() const;

private:
    enum class State { Closed, Opening, Open, Lost };

    struct Connection {
        std::string name;
        State state = State::Closed;
        std::unique_ptr<Socket> socket;
        std::string session;
        double heardAt = 0;
        std::optional<double> pingedAt;
    };

    Connection& named(std::string_view name);
    void open(Connection& line, const Endpoint& endpoint);
    void update();
    void take(Connection& line, const Socket::Event& event);
    void watch(Connection& line);
    void ping(Connection& line, double silence);
    void lose(Connection& line, std::string_view reason);
    void failAccountRequests();
    void announce(const Connection& line, std::string_view event);

    Endpoint accountServer_;
    Receiver receiver_;
    std::array<Connection, 3> connections_{{{connection::login}, {connection::logic}, {connection::message}}};
    /// The account server's requests that wait for their replies.
    std::vector<WireMessage> unanswered_;
    std::deque<WireMessage> inbox_;
    /// A socket had more to say than a frame takes.
    bool behind_ = false;
    double now_ = 0;
};

} // namespace qm::zq
