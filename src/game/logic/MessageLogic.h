#pragma once

#include "frame/base/BaseLogic.h"

namespace qm {

class BaseLayer;
class FriendMsgUILayer;
class MessageMainUILayer;
class RevengeMsgUILayer;
class SystemMsgUILayer;

/// Makes the mailbox's screens, sends its requests, and tells the screen opened last what the replies brought.
class MessageLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::MESSAGE;
    Handle<MessageMainUILayer> mainLayer;
    Handle<FriendMsgUILayer> friendLayer;
    Handle<SystemMsgUILayer> systemLayer;
    Handle<RevengeMsgUILayer> revengeLayer;

    MessageLogic();

    /// "messageMain", "msgRevenge", and "msgFriend" and "msgSystem" by their direct routes.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;

    /// The main mailbox screen again.
    void fun_ToMsgMainUiLayer();
    /// A category's screen, by its id: "msgFriend", "msgRevenge" or "msgSystem".
    void fun_CreateUiLayer(std::string_view screen);

    SentRequest fun_GetMsgCount();
    SentRequest fun_GetSystemMsg();
    SentRequest fun_GetFriendMsg();
    SentRequest fun_GetFriendDetailMsg(int messageId);
    /// Collects the gift of the message shown, and gives one back when `giveBack` is 1 and today allows it.
    void fun_SendFriendmsg(int giveBack, int messageId);
    SentRequest fun_GetRevengeMsg();
    SentRequest fun_GetRevengeDetailMsg(int messageId);
    /// Fights the rival of the message with the line-up, card ids joined by commas.
    SentRequest fun_GetRevenge(int messageId, const std::string& lineup);
    /// Buys challenges at the ladder's price; then the revenge goes on if the cooldown allows.
    void fun_RevengeRecover();
    /// Ends the cooldown at the ladder's price; then the revenge goes on if a challenge is left.
    void fun_RevengeResetTime();

private:
    BaseLayer* openCategory(std::string_view screen);
    void MainResponse();
    void SystemMsgResponse();
    void FriendMsgResponse();
    void FriendMsgDetialResponse(const NetModule::message::FriendMsgDetailReply& detail);
    void FriendGiftResponse();
    void HelpResponse(const NetModule::message::MessageHelpReply& help);
    void RevengeMsgResponse();
    void RevengeDetailMsgResponse(const NetModule::message::RevengeDetailReply& detail);
    void RevengeResponse(const NetModule::message::RevengeReply& revenge);
};

/// Turns the server's mail pushes into a tip on the heads-up bar and higher counts.
class MsgPushLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::MSGPUSH;

    MsgPushLogic();

private:
    void msgPushReceive(const NetModule::msgPush::MailPush& push);
};

} // namespace qm
