#include "game/nethandle/MsgLoginNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "platform/native/zq/InstructionControl.h"

#include <optional>
#include <string>

namespace qm {
namespace {

/// The session, and on a first login the chat that the player missed.
struct MessageLoginReply {
    std::string sessionId;
    std::optional<Value> unreadChat;

    static MessageLoginReply read(const Value& data) {
        return {data.require<std::string>("sessionId"),
                data.has("unreadChat") ? std::optional(data.requireList("unreadChat")) : std::nullopt};
    }
};

} // namespace

void MsgLoginNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action != NetModule::msglogin::login_back && action != NetModule::msglogin::relogin_back)
        return;
    const auto& [sessionId, unreadChat] = reply.as<MessageLoginReply>();
    zq::InstructionControl::fun_Instance().initSession(zq::connection::message, sessionId);
    player().messageSessionId = sessionId;
    if (action == NetModule::msglogin::login_back && unreadChat) {
        for (const Value& message : unreadChat->items())
            player().fun_ParseChatMessage(message);
    }
}

} // namespace qm
