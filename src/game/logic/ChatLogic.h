#pragma once

#include "frame/base/BaseLogic.h"
#include "util/Numbers.h"

#include <functional>
#include <optional>
#include <string>

namespace qm {

class ChatRoomUILayer;
enum class ChatChannel;
struct ChatMessage;
struct ChatPartner;

/// Makes the chat room, sends the chat to the message server and the loudspeaker to the game server, and hands what
/// arrives to the room and the heads-up bar.
///
/// The value of `Friend2Chat`, `Rank2Chat` and `Company` is a `ChatPartner`, that of `Menu2Chat` a `ChatChannel`. Each
/// opens the room, and sets its way back to where the player came from.
class ChatLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::CHATROOM;

    /// Once opened, the room stays, hidden when it is left.
    Handle<ChatRoomUILayer> mChatLayer;
    /// The channel chosen in the room.
    ChatChannel mSendTag;
    /// The loudspeaker's text that was asked for last.
    std::string mTyphonContent;
    /// The price of sending it without a loudspeaker, as the server last named it.
    Amount mTyphonMoney = 0;

    ChatLogic();

    /// The room, on the world channel; its way back leads home.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    /// The channel was switched: the list shows it.
    void fun_ChannelChange(ChatChannel tag);
    void fun_PrivateChat(const ChatPartner& target);
    /// `value` is the member id of the private target, 0 before there is one, as `ChatPartner::wireId` gives it. The
    /// loudspeaker asks first, and so gives nothing.
    std::optional<SentRequest> fun_SendChat(ChatChannel tag, const Value& value, const std::string& content);
    /// The loudspeaker's text again, to be paid for.
    void fun_SendTyphonWithMoney();

private:
    /// Opens the room on a channel, with the switch's tag and a way back; null when it did not open.
    ChatRoomUILayer* open(ChatChannel channel, int tag, std::function<void()> back);
    void openPrivate(const ChatPartner& target, int tag, std::function<void()> back);
    void choose(ChatRoomUILayer& room, ChatChannel channel);
    void sendTyphon();

    void ChatReceive(const ChatMessage& message);
    void TyphonBack();
    void MoneyBack(const NetModule::typhon::TyphonOffer& offer);
};

} // namespace qm
