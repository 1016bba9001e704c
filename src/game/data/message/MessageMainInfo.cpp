/*
 * Parses the mailbox's replies and keeps its counts and its friend, revenge and system lists.
 * Replies are first read into separate records, so one that fails to parse changes nothing held
 * here. A list's first message can get its detail along with the list; for the others a detail is
 * matched later by message id. Arrivals raise the counts and mark the friend or system list as
 * stale, and storing a fresh list clears that mark. Pointers handed out lead into the lists and
 * last only until these change.
 */
#include "game/data/message/MessageMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "platform/core/Value.h"
#include "rules/tables/StaticData.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

/// A number that may come as a numeric text.
std::int64_t numberOf(const Value& value, std::string_view what) {
    if (const auto number = value.get<std::int64_t>())
        return *number;
    // The text "12" is parsed to the number 12; text that gives no whole number ends in the error
    // below, which names the field.
    if (const auto parsed = Value::tryParse(value.toString()); parsed && parsed->get<std::int64_t>())
        return *parsed->get<std::int64_t>();
    throw ValueError("malformed " + std::string(what));
}

/// "cardType,pic", a kind outside 1 to 5 read as 1.
std::pair<int, int> headOf(const Value& cell, int pic) {
    const std::vector<int> head = splitInts(cell.toString());
    // Anything but two numbers gives kind 1 and the caller's default picture. "3,20" gives kind 3
    // and picture 20, and "9,20" gives kind 1 and picture 20.
    if (head.size() != 2)
        return {1, pic};
    return {head[0] > 0 && head[0] <= 5 ? head[0] : 1, head[1]};
}

} // namespace

MessageFriendInfo MessageFriendInfo::init(const Value& row) {
    MessageFriendInfo info;
    info.id = static_cast<int>(numberOf(row.column(1), "message id"));
    std::tie(info.cardType, info.pic) = headOf(row.column(2), info.pic);
    info.name = row.column(3).toString();
    info.level = row.require<int>(4);
    info.lastTime = row.column(5).toString();
    info.propsId = row.require<int>(6);
    info.propsTime = row.column(7).toString();
    info.msgType = row.column(8).toInt();
    // The pointer is null when the static data has no such prop, so readers must test it.
    info.propsInfo = staticData().PropsData.find(info.propsId);
    return info;
}

// Adds the sender's detail to a message that init has already filled. The gift and the sender's
// name, level and head stay; the id is taken from this row.
void MessageFriendInfo::intFriendPlayer(const Value& row) {
    id = static_cast<int>(numberOf(row.column(1), "message id"));
    companyName = row.column(2).toString();
    signature = row.column(3).toString();
    viplevel = static_cast<int>(numberOf(row.column(4), "vip level"));
    cardId = static_cast<int>(numberOf(row.column(5), "card"));
    cardLevel = static_cast<int>(numberOf(row.column(6), "card level"));
    cardExp = numberOf(row.column(7), "card exp");
    equip = row.column(8).toString();
    skill = row.column(9).toString();
    star = row.column(10).toInt();
    needGiftId = row.column(11).toInt();
    needGiftInfo = staticData().PropsData.find(needGiftId);
    // A new CardInfo is made each time, so nothing of an earlier leader remains when a detail
    // comes again. It is built from the card, level, equipment and star read above, and so must
    // follow them.
    leaderInfo.emplace();
    leaderInfo->init4(cardId, cardLevel, equip, star).parse();
}

RevengeDetail RevengeDetail::read(const Value& record) {
    RevengeDetail detail{.messageId = static_cast<int>(numberOf(record["messageId"], "message id")),
                         .lineupCombat = static_cast<int>(numberOf(record["lineupCombat"], "line-up power")),
                         .memberId = static_cast<int>(numberOf(record["memberId"], "member id")),
                         .signature = record.maybe<std::string>("signature").value_or(""),
                         .companyName = record.maybe<std::string>("companyName").value_or("")};
    // The line-up is a string that holds JSON, so it is parsed a second time.
    // "[[101,3,20],[205,2,18]]" gives the card ids 101 and 205, in that order.
    const std::optional<Value> lineup = Value::tryParse(record.require<std::string>("lineup"));
    if (!lineup)
        throw ValueError("malformed lineup");
    for (const Value& row : lineup->items())
        detail.lineupCard.push_back(row.require<int>(1));
    return detail;
}

MessageRevengeInfo MessageRevengeInfo::init(const Value& row) {
    MessageRevengeInfo info;
    info.messageId = row.require<int>(1);
    std::tie(info.type, info.pic) = headOf(row.column(2), info.pic);
    info.nickName = row.column(3).toString();
    info.level = row.require<int>(4);
    info.msgType = row.column(5).toInt();
    return info;
}

// The flag is what getRevengeDetailMsg goes by, so a detail must be stored through here to be
// found.
void MessageRevengeInfo::initDetail(const RevengeDetail& record) {
    detail = record;
    hasDetail = true;
}

MessageSysInfo MessageSysInfo::init(const Value& row) {
    return {.msg = row.require<std::string>(1),
            .status = row.column(2).toInt(),
            .time = row.column(3).toString(),
            .type = row.require<int>(4)};
}

MessageCounts MessageCounts::read(const Value& reply) {
    return {.friendMsgNew = reply.require<int>("friendMsgNew"),
            .revengeMsgNew = reply.require<int>("revengeMsgNew"),
            .systemMsgNew = reply.require<int>("systemMsgNew"),
            .friendMsg = reply.require<int>("friendMsg"),
            .combatMsg = reply.require<int>("combatMsg"),
            .sysMsg = reply.require<int>("sysMsg")};
}

SystemMsgList SystemMsgList::read(const Value& reply) {
    SystemMsgList list;
    for (const Value& row : reply.requireList("messages").items())
        list.messages.push_back(MessageSysInfo::init(row));
    return list;
}

FriendMsgList FriendMsgList::read(const Value& reply) {
    FriendMsgList list{.helperMaxNum = reply.require<int>("helperMaxNum"),
                       .helperNum = reply.require<int>("helperNum")};
    for (const Value& row : reply.requireList("messages").items())
        list.messages.push_back(MessageFriendInfo::init(row));
    // With no messages, friendPlayer isn't read and may be absent. Otherwise its first row must be
    // there, and it goes to the first message without a comparison of ids.
    if (!list.messages.empty()) {
        const Value& senders = reply.requireList("friendPlayer");
        if (senders.empty())
            throw ValueError("missing sender of the first message");
        list.messages.front().intFriendPlayer(senders.items().front());
    }
    return list;
}

// Overwrites the counts, including what the add methods had counted so far.
void MessageMainInfo::init(const MessageCounts& counts) {
    friendMsgNew = counts.friendMsgNew;
    revengeMsgNew = counts.revengeMsgNew;
    systemMsgNew = counts.systemMsgNew;
    friendMsgNum = counts.friendMsg;
    revengeMsgNum = counts.combatMsg;
    systemMsgNum = counts.sysMsg;
    counted = true;
    // A count of 0 doesn't clear the mark: a list found stale earlier stays so until its new
    // content is stored. The revenge list has no such mark.
    if (friendMsgNew > 0)
        needRefreshFriendmsg = true;
    if (systemMsgNew > 0)
        needRefreshSysmsg = true;
}

void MessageMainInfo::initSystemMsg(std::vector<MessageSysInfo> messages) {
    // Only the list and its mark change here; the counts of messages stay as they are.
    SystemMsgs = std::move(messages);
    needRefreshSysmsg = false;
}

void MessageMainInfo::initFriendMsg(const FriendMsgList& list) {
    FriendMsgs = list.messages;
    helperMaxNum = list.helperMaxNum;
    helperNum = list.helperNum;
    needRefreshFriendmsg = false;
}

MessageFriendInfo* MessageMainInfo::initFriendMsgDetial(const Value& row) {
    // The id is read before the search, so a malformed one throws, while a well-formed id that no
    // message has gives null.
    const int id = static_cast<int>(numberOf(row.column(1), "message id"));
    const auto found = std::ranges::find(FriendMsgs, id, &MessageFriendInfo::id);
    if (found == FriendMsgs.end())
        return nullptr;
    found->intFriendPlayer(row);
    return &*found;
}

void MessageMainInfo::helpBack(int messageId) {
    // An unknown id removes nothing. The message counts and helperNum aren't touched, and pointers
    // into the list must not be used afterwards.
    std::erase_if(FriendMsgs, [&](const MessageFriendInfo& message) { return message.id == messageId; });
}

void MessageMainInfo::initRevengeMsg(std::vector<MessageRevengeInfo> messages,
                                     const std::optional<RevengeDetail>& first) {
    RevengeMsgs = std::move(messages);
    // The detail goes to the front message whatever its messageId says. Without one, that message
    // waits for initRevengeMsgDetail like the rest.
    if (!RevengeMsgs.empty() && first)
        RevengeMsgs.front().initDetail(*first);
}

MessageRevengeInfo* MessageMainInfo::initRevengeMsgDetail(const RevengeDetail& detail) {
    const auto found = std::ranges::find(RevengeMsgs, detail.messageId, &MessageRevengeInfo::messageId);
    if (found == RevengeMsgs.end())
        return nullptr;
    found->initDetail(detail);
    return &*found;
}

// Null stands for two cases, a message that isn't in the list and one whose detail hasn't come.
const MessageRevengeInfo* MessageMainInfo::getRevengeDetailMsg(int messageId) const {
    const auto found = std::ranges::find(RevengeMsgs, messageId, &MessageRevengeInfo::messageId);
    return found != RevengeMsgs.end() && found->hasDetail ? &*found : nullptr;
}

void MessageMainInfo::addFriendMessage() {
    ++friendMsgNum;
    ++friendMsgNew;
    needRefreshFriendmsg = true;
}

// One lost fight counts twice: with 3 revenge and 5 system messages held, it leaves 4 and 6. A
// caller must not add the system message itself.
void MessageMainInfo::addRevengeMessage() {
    ++revengeMsgNum;
    ++revengeMsgNew;
    addSystemMessage();
}

void MessageMainInfo::addSystemMessage() {
    ++systemMsgNum;
    ++systemMsgNew;
    // Without this mark, a request for the system list would be answered from the held one, which
    // lacks the new message.
    needRefreshSysmsg = true;
}

MessageMainInfo& messageInfo() {
    return *player().MessageMainInfo;
}

} // namespace qm
