#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/ChatMessage.h"

namespace qm {

namespace NetModule::chat {

/// The player's company, as the message server learns of a change.
struct CompanyUpdateInform {
    int companyId = 0;

    static CompanyUpdateInform read(const Value& data) { return {data.require<int>("companyId")}; }
};

/// A line of chat.
struct ReceivePush : ReadAs<ReceivePush, ChatMessage> {};

} // namespace NetModule::chat

/// Files the chat that the message server pushes, and takes the player's new company. A message without content is
/// dropped whole.
class ChatNetHandle : public BaseNetHandle {
public:
    ChatNetHandle() : BaseNetHandle(NetModule::chat::name, zq::connection::message) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
