/*
 * Moves mailbox replies and mail pushes into the shared mailbox record, and passes on what comes
 * with them to the ladder record, the bag and the player's energy. Before a request goes out, the
 * filter answers the system and friend lists from the record unless their refresh flag is set, and
 * a rival's detail from the message that holds it. A push stores no text; it only calls the
 * record's add methods.
 */
#include "game/nethandle/MessageNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

namespace NetModule::message {

FriendMsgDetailReply FriendMsgDetailReply::read(const Value& reply) {
    const Value& rows = reply.requireList("friendPlayer");
    // Taking the front row needs at least one, so an empty list is refused first. The row is then
    // parsed into a temporary sender, which checks it and gives the id, while the raw row is kept
    // for the mailbox to read.
    if (rows.empty())
        throw ValueError("missing friendPlayer");
    MessageFriendInfo sender;
    sender.intFriendPlayer(rows.items().front());
    return {sender.id, rows.items().front()};
}

RevengeMsgList RevengeMsgList::read(const Value& reply) {
    RevengeMsgList list{.ladderTimes = reply.require<int>("ladderTimes"),
                        .perCoolingTime = reply.require<int>("perCoolingTime"),
                        .ladderCanBuyTime = reply.require<int>("ladderCanBuyTime"),
                        .ladderBuyNum = reply.require<int>("ladderBuyNum")};
    for (const Value& row : reply.requireList("messages").items())
        list.messages.push_back(MessageRevengeInfo::init(row));
    // The rival sent along belongs to the first message, so it is read only if there is one;
    // otherwise first stays unset.
    if (!list.messages.empty())
        list.first = RevengeDetail::read(reply["ravlPlayer"]);
    return list;
}

} // namespace NetModule::message

std::optional<Reply> MessageNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    const MessageMainInfo& mail = messageInfo();
    // Each list has its own flag, so a stale friend list does not make the system list be fetched
    // again.
    if ((action == NetModule::message::sys && !mail.needRefreshSysmsg) ||
        (action == NetModule::message::friend_ && !mail.needRefreshFriendmsg))
        return Reply::held(action);
    if (action == NetModule::message::combat_detail) {
        // A request without a messageId looks up 0. If the lookup finds nothing, the request goes
        // on to the server.
        if (const MessageRevengeInfo* held = mail.getRevengeDetailMsg(fields.maybe<int>("messageId").value_or(0)))
            return Reply::of(NetModule::message::combat_detail, NetModule::message::RevengeDetailReply{held->detail});
    }
    return std::nullopt;
}

void MessageNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    MessageMainInfo& mail = messageInfo();
    namespace message = NetModule::message;
    if (auto* main = reply.as(message::main_back)) {
        mail.init(*main);
    } else if (auto* system = reply.as(message::sys_back)) {
        mail.initSystemMsg(system->messages);
    } else if (auto* friends = reply.as(message::friend_back)) {
        mail.initFriendMsg(*friends);
    } else if (auto* detailed = reply.as(message::friend_detail_back)) {
        mail.initFriendMsgDetial(detailed->row);
    } else if (const auto* list = reply.as(message::combat_back)) {
        // The reply also carries the ladder's tries and cooldown, which overwrite those in the
        // ladder record so that it agrees with this list. The number of revenges is counted from
        // the messages: three give 3, an empty list gives 0.
        mail.initRevengeMsg(list->messages, list->first);
        LadderMainInfo& ladder = ladderInfo();
        ladder.ladderTimes = list->ladderTimes;
        ladder.perCoolingTime = list->perCoolingTime;
        ladder.ladderCanBuyTime = list->ladderCanBuyTime;
        ladder.ladderBuyNum = list->ladderBuyNum;
        ladder.revengeNum = static_cast<int>(list->messages.size());
    } else if (auto* detailed = reply.as(message::combat_detail_back)) {
        // A rival of a message that is no longer held tells no screen anything.
        if (!mail.initRevengeMsgDetail(detailed->detail))
            reply.stop();
    } else if (auto* revenge = reply.as(message::revenge_back)) {
        // The cards that fought gain as in a ladder challenge.
        bookPvpFight(PvpKind::Ladder, revenge->fight);
    } else if (const auto* help = reply.as(message::help_back)) {
        // Whether a gift back was asked for stands in the request, and whether it was given in
        // ret. With helpeto 1 and ret 0 the text says no more today; with ret 1 it says given
        // back, whatever was asked; otherwise it is the plain one.
        const bool gaveBack = reply.request().maybe<int>("helpeto").value_or(0) == 1;
        ui::pop::show(zq::text(help->ret == 1 ? "message.gift.claimed_gave_back"
                               : gaveBack     ? "message.gift.claimed_no_more_today"
                                              : "message.gift.claimed"));
        player().BagMainInfo->addBagInfo(help->totals);
        // Energy and its time are optional independently of each other; one that is absent keeps
        // its held value.
        userInfo().energy = help->energy.value_or(userInfo().energy);
        userInfo().energyTime = help->energyTime.value_or(userInfo().energyTime);
        mail.helpBack(reply.request().maybe<int>("messageIds").value_or(0));
    }
}

void MsgPushNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    const auto* push = reply.as(NetModule::msgPush::to_client);
    if (!push)
        return;
    // Tag 2 counts a friend message whatever val holds, but tag 3 counts a revenge only when val
    // is the text "0". Other pushes change nothing here.
    if (push->tag == 2)
        messageInfo().addFriendMessage();
    else if (push->tag == 3 && push->val == "0")
        messageInfo().addRevengeMessage();
}

} // namespace qm
