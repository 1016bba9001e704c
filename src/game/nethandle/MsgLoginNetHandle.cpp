#include "game/nethandle/MsgLoginNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "platform/zq/InstructionControl.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

/// The session, and on a first login the chat that the player missed.
struct MessageLoginReply {
    std::string sessionId;
    std::vector<ChatMessage> unreadChat;

    static MessageLoginReply read(const Value& data) {
        std::vector<ChatMessage> unread;
        if (data.has("unreadChat")) {
            for (const Value& message : data.requireList("unreadChat").items())
                unread.push_back(ChatMessage::read(message));
        }
        return {data.require<std::string>("sessionId"), std::move(unread)};
    }
};

} // namespace

void MsgLoginNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action != NetModule::msglogin::login_back && action != NetModule::msglogin::relogin_back)
        return;
    auto& [sessionId, unreadChat] = reply.as<MessageLoginReply>();
    zq::InstructionControl::fun_Instance().initSession(zq::connection::message, sessionId);
    player().messageSessionId = sessionId;
    if (action == NetModule::msglogin::login_back) {
        for (ChatMessage& message : unreadChat)
            player().fun_ParseChatMessage(message);
    }
}

} // namespace qm
