#pragma once

#include "platform/core/Value.h"
#include "platform/zq/WireMessage.h"
#include "server/Server.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm::drive {

/// A client that is nothing but its three connections: it speaks the wire to a server in this process, which must
/// outlive it. Tests call the server with it, and journeys use it for what other players do.
class Caller {
public:
    explicit Caller(server::Server& server);
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller();

    /// Logs a channel account in to all three servers, with a ticket signed by the server's own key. Returns the game
    /// server's reply. Throws when it is refused.
    Value logIn(std::string_view account, std::string_view zone);
    /// As `logIn`, with the token that a client holds: an account server's pass, or a channel's ticket.
    Value enter(std::string_view token, std::string_view zone, std::string_view channel);
    int memberId() const { return memberId_; }

    /// The reply's fields, a refusal's too. The action's module picks the connection.
    Value attempt(std::string_view action, const Value& fields = Value::object());
    /// As `attempt`, but a refusal throws.
    Value call(std::string_view action, const Value& fields = Value::object());

    /// The fields of the pushes of that name that have come since the last such question.
    std::vector<Value> takePushes(std::string_view action);
    /// Forgets the pushes that nobody took.
    void dropPushes();

private:
    struct Line : server::Peer {
        std::string session;
        std::vector<zq::WireMessage> inbox;

        void send(std::string frame) override { inbox.push_back(zq::WireMessage::decode(frame).value()); }
        void close() override {}
    };

    Line& lineFor(std::string_view module);

    server::Server& server_;
    /// In the order of `server::Service`.
    std::array<Line, 3> lines_;
    int memberId_ = 0;
};

} // namespace qm::drive
