#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/data/message/MessageMainInfo.h"
#include "rules/BagRows.h"

namespace qm {

namespace NetModule::message {

/// The detail of a message's sender.
struct FriendMsgDetailReply {
    int id = 0;
    /// [id, company, signature, ...], checked.
    Value row;

    static FriendMsgDetailReply read(const Value& reply);
};

/// A gift collected, and perhaps one given back.
struct MessageHelpReply {
    /// 1 when a gift was given back.
    int ret = 0;
    BagRows totals;
    /// The giver's energy and its clock, when the server tells them.
    std::optional<int> energy;
    std::optional<int> energyTime;

    static MessageHelpReply read(const Value& reply) {
        return {reply.require<int>("ret"), BagRows::read(reply), reply.maybe<int>("energy"),
                reply.maybe<int>("energyTime")};
    }
};

/// The revenges, with the ladder's tries and cooldown that pay for them.
struct RevengeMsgList {
    std::vector<MessageRevengeInfo> messages;
    /// The first message's rival.
    std::optional<RevengeDetail> first;
    int ladderTimes = 0;
    int perCoolingTime = 0;
    int ladderCanBuyTime = 0;
    int ladderBuyNum = 0;

    static RevengeMsgList read(const Value& reply);
};

/// A rival's detail, from the server or from the message that holds it.
struct RevengeDetailReply {
    RevengeDetail detail;

    static RevengeDetailReply read(const Value& reply) { return {RevengeDetail::read(reply["ravlPlayer"])}; }
};

/// A revenge fought on the server, to be replayed.
struct RevengeReply {
    int messageId = 0;
    PvpFightReply fight;

    static RevengeReply read(const Value& reply) {
        return {reply.require<int>("messageId"), PvpFightReply::read(reply)};
    }
};

struct CountsReply : ReadAs<CountsReply, MessageCounts> {};
struct SysReply : ReadAs<SysReply, SystemMsgList> {};
struct FriendReply : ReadAs<FriendReply, FriendMsgList> {};

} // namespace NetModule::message

/// Stores the mailbox's replies in `MessageMainInfo`, answers a list that needs no fetching from the one held, and says
/// how a collection went.
class MessageNetHandle : public BaseNetHandle {
public:
    MessageNetHandle() : BaseNetHandle(NetModule::message::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

namespace NetModule::msgPush {

/// A mail push of the server.
struct MailPush {
    int tag = 0;
    std::string val;
    std::string msg;

    static MailPush read(const Value& push) {
        return {push.require<int>("tag"), push.require<std::string>("val"), push.require<std::string>("msg")};
    }
};

} // namespace NetModule::msgPush

/// The module of the server's mail pushes, which count new friend and revenge messages; the push logic hears them.
class MsgPushNetHandle : public BaseNetHandle {
public:
    MsgPushNetHandle() : BaseNetHandle(NetModule::msgPush::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
