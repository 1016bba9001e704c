#pragma once

#include "game/data/card/CardInfo.h"
#include "rules/tables/ItemRows.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

class Value;

/// A gift prop that a friend sent, with what the sender's detail adds once it has come.
struct MessageFriendInfo {
    int id = 0;
    int cardType = 1;
    int pic = 1;
    std::string name;
    int level = 1;
    std::string lastTime;
    int propsId = 0;
    std::string propsTime;
    int msgType = 0;
    const PropsRow* propsInfo = nullptr;

    std::string companyName;
    std::string signature;
    int viplevel = 0;
    int cardId = 0;
    int cardLevel = 1;
    Amount cardExp = 0;
    /// The leader's six slots, joined by commas.
    std::string equip;
    std::string skill;
    int star = 1;
    int needGiftId = 0;
    const PropsRow* needGiftInfo = nullptr;
    /// Set with the sender's detail.
    std::optional<CardInfo> leaderInfo;

    /// From [id, "cardType,pic", name, level, lastTime, propsId, propsTime, msgType]. Throws `ValueError`.
    static MessageFriendInfo init(const Value& row);
    /// From [id, company, signature, vip, card, card level, card exp, equipment, skills, star, wish].
    void intFriendPlayer(const Value& row);
};

/// What a rival who beat the player brings once his detail has come.
struct RevengeDetail {
    int messageId = 0;
    int lineupCombat = 0;
    int memberId = 0;
    std::string signature;
    std::string companyName;
    /// The first field of each row of the line-up: his cards' static ids.
    std::vector<int> lineupCard;

    /// From `ravlPlayer`, whose `lineup` is JSON text. Throws `ValueError`.
    static RevengeDetail read(const Value& record);
};

/// A fight in which another player beat the player.
struct MessageRevengeInfo {
    int messageId = 0;
    int pic = 10011;
    int type = 1;
    std::string nickName;
    int level = 1;
    /// 1 on the ladder, anything else in the encounter.
    int msgType = 0;
    bool hasDetail = false;
    RevengeDetail detail;

    /// From [messageId, "type,pic", nickName, level, msgType]. Throws `ValueError`.
    static MessageRevengeInfo init(const Value& row);
    void initDetail(const RevengeDetail& record);
};

/// A notice of the game.
struct MessageSysInfo {
    std::string msg;
    int status = 0;
    std::string time;
    /// -1 shows on one line.
    int type = 1;

    /// From [msg, status, time, type]. Throws `ValueError`.
    static MessageSysInfo init(const Value& row);
};

/// The counts of `message.main`.
struct MessageCounts {
    int friendMsgNew = 0;
    int revengeMsgNew = 0;
    int systemMsgNew = 0;
    int friendMsg = 0;
    int combatMsg = 0;
    int sysMsg = 0;

    static MessageCounts read(const Value& reply);
};

/// A reply of `message.sys`.
struct SystemMsgList {
    std::vector<MessageSysInfo> messages;

    static SystemMsgList read(const Value& reply);
};

/// A reply of `message.friend`, read whole.
struct FriendMsgList {
    /// The first with its sender's detail.
    std::vector<MessageFriendInfo> messages;
    int helperMaxNum = 0;
    int helperNum = 0;

    static FriendMsgList read(const Value& reply);
};

/// The mailbox: the counts that the red dots follow, the three lists as last fetched, and today's gifts given back. The
/// player-data root owns it; the message handler fills it and the mailbox screens read it.
struct MessageMainInfo {
    int friendMsgNum = 0;
    int friendMsgNew = 0;
    int revengeMsgNum = 0;
    int revengeMsgNew = 0;
    int systemMsgNum = 0;
    int systemMsgNew = 0;
    /// The counts have come from the server in this run; before, they know only of what came since.
    bool counted = false;
    /// While clear, a request of that list is answered from the one held.
    bool needRefreshSysmsg = true;
    bool needRefreshFriendmsg = true;
    std::vector<MessageSysInfo> SystemMsgs;
    std::vector<MessageFriendInfo> FriendMsgs;
    std::vector<MessageRevengeInfo> RevengeMsgs;
    int helperMaxNum = 0;
    int helperNum = 0;

    /// A new message of any kind.
    bool hasMsg() const { return friendMsgNew > 0 || revengeMsgNew > 0 || systemMsgNew > 0; }

    void init(const MessageCounts& counts);
    void initSystemMsg(std::vector<MessageSysInfo> messages);
    void initFriendMsg(const FriendMsgList& list);
    /// Gives the sender's detail row to its message, which it returns; null when no message has its id.
    MessageFriendInfo* initFriendMsgDetial(const Value& row);
    /// The message leaves the list once its gift is collected.
    void helpBack(int messageId);
    void initRevengeMsg(std::vector<MessageRevengeInfo> messages, const std::optional<RevengeDetail>& first);
    MessageRevengeInfo* initRevengeMsgDetail(const RevengeDetail& detail);
    /// The message, once its detail is held.
    const MessageRevengeInfo* getRevengeDetailMsg(int messageId) const;

    /// A friend's gift came.
    void addFriendMessage();
    /// Another player beat the player, which also filed a notice.
    void addRevengeMessage();
    /// A new system message, which a won ladder fight files on the server.
    void addSystemMessage();

    void fields(auto& field) {
        field("friendMsgNew", friendMsgNew)("revengeMsgNew", revengeMsgNew)("systemMsgNew", systemMsgNew);
    }
};

MessageMainInfo& messageInfo();

} // namespace qm
