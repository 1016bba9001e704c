/*
 * Opens the chat room for the screens that lead to it, sends what the player writes and spreads
 * what arrives. Each way in sets a channel and its own action for leaving the room. Ordinary
 * messages go straight to the server and appear when they come back through `ChatReceive`. A
 * loudspeaker message is held in `mTyphonContent`, confirmed by the player and sent by a request
 * of its own. The room may not exist when a reply arrives, so it is tested first.
 */
#include "game/logic/ChatLogic.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/ui/Factories.h"
#include "game/data/ChatMessage.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/nethandle/ChatNetHandle.h"
#include "game/nethandle/TyphonNetHandle.h"
#include "game/views/layers/chatroom/ChatRoomUILayer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

void goHome() {
    rootContainer().fun_Show("Main");
}

} // namespace

// `choose` compares against this starting channel. Opening on the world channel counts as a
// change, while opening on the company channel first takes the explicit refresh.
ChatLogic::ChatLogic() : mSendTag(ChatChannel::Company) {
    fun_RegNotifyCallback(NetModule::chat::receive, {this, &ChatLogic::ChatReceive});
    fun_RegNotifyCallback(NetModule::chat::company_update_inform);
    fun_RegNotifyCallback(NetModule::typhon::typhon_back, {this, &ChatLogic::TyphonBack});
    fun_RegNotifyCallback(NetModule::typhon::money_back, {this, &ChatLogic::MoneyBack});
}

BaseLayer* ChatLogic::fun_CreateView(const ViewRequest& view) {
    if (!view.is<ChatRoomUILayer>())
        return nullptr;
    ChatRoomUILayer* room = keep(mChatLayer, notifierCreate<ChatRoomUILayer>(view.parent));
    if (room) {
        room->returnTo("Main", [] {
            playEffect(Effect::CloseButton);
            goHome();
        });
        choose(*room, ChatChannel::World);
    }
    return room;
}

// The action fixes the type inside `value`: `Menu2Chat` carries a `ChatChannel`, the other three a
// `ChatPartner`. A sender that puts in another type, even a derived one, causes
// `std::bad_any_cast`.
void ChatLogic::fun_Acceptor(LOGIC_ACTION action, const std::any& value) {
    switch (action) {
    case LOGIC_ACTION::Friend2Chat:
        return openPrivate(std::any_cast<const ChatPartner&>(value), 0,
                           [] { rootContainer().fun_Show("Friend", true); });
    case LOGIC_ACTION::Rank2Chat:
        return openPrivate(std::any_cast<const ChatPartner&>(value), kTagStay,
                           [] { fun_Notifier(LOGIC::RANKING, LOGIC_ACTION::ChatBack2Rank); });
    case LOGIC_ACTION::Company:
        return openPrivate(std::any_cast<const ChatPartner&>(value), kTagStay,
                           [] { fun_Notifier(LOGIC::COMPANY, LOGIC_ACTION::CompanyMemberInfo); });
    case LOGIC_ACTION::Menu2Chat:
        open(std::any_cast<ChatChannel>(value), 0, goHome);
        return;
    default:
        return;
    }
}

ChatRoomUILayer* ChatLogic::open(ChatChannel channel, int tag, std::function<void()> back) {
    const ScreenTraits traits{.id = ChatRoomUILayer::kScreen.id, .cached = true, .tag = tag};
    ChatRoomUILayer* room = keep(mChatLayer, notifierCreate<ChatRoomUILayer>(traits, rootContainer()));
    if (!room)
        return nullptr;
    // Set on each opening, because a room used before would otherwise still lead back to the
    // screen it was opened from then.
    room->returnTo("Main", [back = std::move(back)] {
        playEffect(Effect::CloseButton);
        back();
    });
    choose(*room, channel);
    return room;
}

/// Even on the channel that it shows, the list takes in what arrived while the room was hidden.
void ChatLogic::choose(ChatRoomUILayer& room, ChatChannel channel) {
    // Compared before the call below, since switching the channel may change `mSendTag`.
    const bool rebuilds = channel != mSendTag;
    room.fun_InitChannel(channel);
    if (!rebuilds)
        room.fun_RefreshScrollItems(channel);
}

void ChatLogic::openPrivate(const ChatPartner& target, int tag, std::function<void()> back) {
    // The partner is set only after `open` has chosen the private channel, and not at all if no
    // room could be made.
    if (ChatRoomUILayer* room = open(ChatChannel::Private, tag, std::move(back)))
        room->fun_SetInputMember(target);
}

void ChatLogic::fun_ChannelChange(ChatChannel tag) {
    if (mChatLayer)
        mChatLayer->fun_RefreshScrollItems(tag);
}

void ChatLogic::fun_PrivateChat(const ChatPartner& target) {
    if (mChatLayer)
        mChatLayer->fun_SetInputMember(target);
}

// Returns the request for an ordinary message. For a loudspeaker message the result is empty,
// because nothing is sent until the player confirms.
std::optional<SentRequest> ChatLogic::fun_SendChat(ChatChannel tag, const Value& value, const std::string& content) {
    if (tag != ChatChannel::Loudspeaker) {
        // The message is shown when the server sends it back, which also hides the busy indicator.
        return fun_Request(
            NetModule::chat::send,
            {{"tag", tag}, {"value", value}, {"gameZone", settings().CurrentServer.zoneTag}, {"content", content}});
    }
    // Kept in a member because the confirmation, a repeat through `fun_SendTyphonWithMoney` and
    // the notice in `TyphonBack` all come after this call has returned.
    mTyphonContent = content;
    // Money equal to the price is enough. This local check only avoids a pointless confirmation;
    // with too little money no dialog opens.
    if (userInfo().money < gameManager().CfgData.typhonBuy.after(0))
        ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
    else if (mChatLayer)
        mChatLayer->add<CommonConfirmLayer>().init(zq::text("lchar_da_la_ba_fa_song"), [this] { sendTyphon(); });
    return std::nullopt;
}

// Sends the text stored by `fun_SendChat` again, so that must have run before.
void ChatLogic::fun_SendTyphonWithMoney() {
    sendTyphon();
}

void ChatLogic::sendTyphon() {
    fun_Request(NetModule::typhon::typhon,
                {{"content", mTyphonContent}, {"messageSession", player().messageSessionId}});
}

void ChatLogic::ChatReceive(const ChatMessage& message) {
    // A hidden room is passed over; `choose` brings its list up to date at the next opening.
    if (mChatLayer && mChatLayer->isShown())
        mChatLayer->fun_PushChatMessage(message);
    // A loudspeaker message is announced twice, as a tip and as chat. `PushTips` carries the whole
    // message here but only the text in `TyphonBack`, so its receiver must handle both types.
    if (message.tag == ChatChannel::Loudspeaker)
        fun_Notifier(LOGIC::MENU, LOGIC_ACTION::PushTips, message);
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::pushChat, message);
}

void ChatLogic::TyphonBack() {
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::PushTips, mTyphonContent);
}

void ChatLogic::MoneyBack(const NetModule::typhon::TyphonOffer& offer) {
    // Stored before the dialog is shown, so the offer is already in place when it opens.
    mTyphonMoney = offer.typhonMoney;
    if (mChatLayer)
        mChatLayer->Show_NoTyphonDialogLayer();
}

} // namespace qm
