/*
 * Turns the message server's login and relogin replies into a session: the reader takes the
 * session id and the missed chat, then the handler gives the id to the connection and the player
 * before it passes on the chat.
 */
#include "game/nethandle/MsgLoginNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "platform/zq/InstructionControl.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

namespace NetModule::msglogin {

/// The session, and on a first login the chat that the player missed.
struct MessageLoginReply {
    std::string sessionId;
    std::vector<ChatMessage> unreadChat;

    static MessageLoginReply read(const Value& data) {
        std::vector<ChatMessage> unread;
        // The list may be absent, which reads as no missed chat; sessionId has no such fallback.
        if (data.has("unreadChat")) {
            for (const Value& message : data.requireList("unreadChat").items())
                unread.push_back(ChatMessage::read(message));
        }
        return {data.require<std::string>("sessionId"), std::move(unread)};
    }
};

} // namespace NetModule::msglogin

void MsgLoginNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    auto* login = reply.as(NetModule::msglogin::login_back, NetModule::msglogin::relogin_back);
    if (!login)
        return;
    auto& [sessionId, unreadChat] = *login;
    zq::InstructionControl::fun_Instance().initSession(zq::connection::message, sessionId);
    player().messageSessionId = sessionId;
    // A relogin renews the session only; any chat in its reply stays unparsed.
    if (action == NetModule::msglogin::login_back) {
        for (ChatMessage& message : unreadChat)
            player().fun_ParseChatMessage(message);
    }
}

} // namespace qm
