/*
 * Speaks the wire protocol to a server in the same process, without frames or waiting: a request
 * is handed over, and its reply must be in the connection's inbox when the server returns. The
 * login through the account, game and message servers and the variant that throws on refusal are
 * both built on one exchange function. Whatever else the server sends stays in the inboxes until
 * it is taken by name or dropped.
 */
#include "tools/drive/Caller.h"

#include "platform/zq/Bytes.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qm::drive {

using server::Service;

Caller::Caller(server::Server& server) : server_(server) {
    for (const Service service : {Service::Account, Service::Game, Service::Message})
        server_.connect(lines_[static_cast<int>(service)], service);
}

Caller::~Caller() {
    for (Line& line : lines_)
        server_.disconnect(line);
}

Value Caller::logIn(std::string_view account, std::string_view zone) {
    return enter(zq::signTicket(server_.channelKey(), account), zone, "301");
}

Value Caller::enter(std::string_view token, std::string_view zone, std::string_view channel) {
    call(NetModule::account::version.name, {{"platform", channel}, {"token", token}, {"dbVer", 0}, {"resVer", 0}});
    Value reply = call(NetModule::login::login.name, {{"platform", channel}, {"token", token}, {"serverTag", zone}});
    memberId_ = reply["account"]["memberId"].toInt();
    const Value& role = reply["account"];
    // Comes last, because it needs the member id from the game login's reply and is sent with the
    // session that this reply left on the game connection.
    call(NetModule::msglogin::login.name, {{"memberId", memberId_},
                                           {"gameZone", zone},
                                           {"playerName", role["nickname"]},
                                           {"companyId", role["companyId"]}});
    return reply;
}

Value Caller::attempt(std::string_view action, const Value& fields) {
    const std::string module(action.substr(0, action.find('.')));
    Line& line = lineFor(module);
    // The first message to arrive during the call counts as the reply. With two pushes already
    // waiting it is read and removed at index 2, and the pushes around it stay. If nothing
    // arrives, at() throws.
    const auto replyAt = std::ssize(line.inbox);
    const std::string data = fields.isNull() ? "{}" : fields.dump();
    // The message server is entered on the word of the game session.
    const std::string& session =
        module == NetModule::msglogin::name ? lines_[static_cast<int>(Service::Game)].session : line.session;
    server_.receive(line, zq::WireMessage{module, std::string(action), data, "", session}.encode());

    Value reply = Value::parse(line.inbox.at(replyAt).data);
    line.inbox.erase(line.inbox.begin() + replyAt);
    reply["sessionId"].readInto(line.session);
    return reply;
}

Value Caller::call(std::string_view action, const Value& fields) {
    Value reply = attempt(action, fields);
    // A description field is the mark of a refusal.
    if (reply.has("description"))
        throw std::runtime_error(fmt::format("the server refused {}: {}", action, reply["description"].toString()));
    return reply;
}

std::vector<Value> Caller::takePushes(std::string_view action) {
    std::vector<Value> pushes;
    for (Line& line : lines_) {
        // Pushes come out connection by connection, and in order of arrival within each.
        std::erase_if(line.inbox, [&](const zq::WireMessage& message) {
            if (message.action == action)
                pushes.push_back(Value::parse(message.data));
            return message.action == action;
        });
    }
    return pushes;
}

void Caller::dropPushes() {
    for (Line& line : lines_)
        line.inbox.clear();
}

Caller::Line& Caller::lineFor(std::string_view module) {
    // A module that is not named here goes to the game server.
    Service service = module == NetModule::account::name ? Service::Account : Service::Game;
    if (module == NetModule::msglogin::name || module == NetModule::msghome::name || module == NetModule::chat::name)
        service = Service::Message;
    return lines_[static_cast<int>(service)];
}

} // namespace qm::drive
