/*
 * Builds the chat room and fills its message list. A message becomes a row in two steps: it is
 * stored in mCurrentChatData and the list is asked to add one, then the list's event comes back
 * through the listener registered under kDelegate, and addRow draws the stored copy. Channel
 * choices from the tabs and from the input line meet in btn_Channel_Switch, which passes a change
 * on to the chat logic.
 */
#include "game/views/layers/chatroom/ChatRoomUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/logic/ChatLogic.h"
#include "game/views/layers/chatroom/ChatChannelLayer.h"
#include "game/views/layers/chatroom/ChatInputLayer.h"
#include "game/views/layers/chatroom/ChatScrollItemLayer.h"
#include "game/views/layers/chatroom/NoTyphonDialogLayer.h"
#include "platform/native/ui/ChatScrollView.h"

namespace qm {
namespace {

constexpr Vec2 kListPlace{164, 84};
constexpr Size kListSize{780, 438};
/// The frame around the list.
constexpr Vec2 kListFramePlace{554, 303};
constexpr Size kRowTemplate{900, 35};
/// The rows that the list keeps.
constexpr int kRowsKept = 50;
constexpr Vec2 kTabsPlace{82, 484};
constexpr Vec2 kInputPlace{0, 0};
constexpr char kDelegate[] = "chatRoom";

} // namespace

ChatRoomUILayer::ChatRoomUILayer() : BaseLayer(kScreen) {
    mIsRemove = false;
    addBackground();
    addList();
    chatChannel = addAt<ChatChannelLayer>(kTabsPlace, [this](ChatChannel tag) { btn_Channel_Switch(tag); });
    chatInput = addAt<ChatInputLayer>(kInputPlace, [this](ChatChannel tag) { btn_Channel_Switch(tag); });
}

void ChatRoomUILayer::addBackground() {
    ui::createSprite({.pic = "chatsystemui/chat_bg.jpg", .anchor = Anchor::bottomLeft, .parent = this});
    ui::createSprite({.pic = "chatsystemui/list_bg.png", .pos = kListFramePlace, .parent = this});
}

void ChatRoomUILayer::addList() {
    // The key reads "chatRoom.create": its first part is the name that the list's callback below
    // hands on with the event and the row.
    ZoomScrollListener::fun_Instance().fun_regListener(std::string(kDelegate) + ".create", *this,
                                                       [this](ui::ZoomItem& row) { addRow(row); });
    emptyHint_ = ui::createLabel({.language = "chat_empty",
                                  .size = 24,
                                  .color = COLOR::GRAY,
                                  .pos = kListPlace + kListSize.center(),
                                  .parent = this});
    mChatRoomView = addAt<ui::ChatScrollView>(
        kListPlace, kListSize, kRowTemplate, kRowsKept,
        [](std::string_view event, ui::ZoomItem& row) { zoomScrollItemDelegate(kDelegate, event, row); });
}

void ChatRoomUILayer::addRow(ui::ZoomItem& row) {
    if (!mCurrentChatData)
        return;
    const auto& item = row.addAt<ChatScrollItemLayer>({0, ChatScrollItemLayer::kMargin}, *mCurrentChatData);
    // Size counts the margin below and above, which the item's own node size leaves out. A text 30
    // high gives a row of 40, with the item standing 5 above its bottom.
    row.setSize(item.Size);
}

void ChatRoomUILayer::fun_InitChannel(ChatChannel tag) {
    chatChannel->btn_Channel_Switch(tag);
}

void ChatRoomUILayer::fun_SetInputMember(const ChatPartner& target) {
    chatInput->update_ChatInputLayer(target);
}

/// The tabs and the input line both come here.
void ChatRoomUILayer::btn_Channel_Switch(ChatChannel tag) {
    if (tag != ChatChannel::Private)
        chatInput->hideTarget();
    chatChannel->showChosen(tag);
    ChatLogic& chat = logic<ChatLogic>();
    // The assignment follows the call, so fun_ChannelChange still finds the former channel in
    // mSendTag when it starts. Choosing the same channel again does not bother the logic.
    if (tag != chat.mSendTag)
        chat.fun_ChannelChange(tag);
    chat.mSendTag = tag;
}

void ChatRoomUILayer::fun_RefreshScrollItems(ChatChannel tag) {
    mChannelTag = tag;
    mChatRoomView->clear();
    // System messages have a list of their own. The world channel reads ChatMessageDatas alone and
    // takes each entry there, while the other channels, the system one included, filter their
    // source by tag.
    const std::vector<ChatMessage>& source =
        tag == ChatChannel::System ? player().SysMessageDatas : player().ChatMessageDatas;
    for (const ChatMessage& message : source) {
        if (tag == ChatChannel::World || message.tag == tag)
            fun_PushChatMessage(message);
    }
    // A push only hides the hint, so a rebuild that yields no rows has to show it again here.
    emptyHint_->setVisible(mChatRoomView->rowCount() == 0);
}

void ChatRoomUILayer::fun_PushChatMessage(const ChatMessage& message) {
    // Must come before add: the row event carries no message, and addRow takes it from this
    // member.
    mCurrentChatData = message;
    mChatRoomView->add(1);
    emptyHint_->setVisible(false);
}

void ChatRoomUILayer::Show_NoTyphonDialogLayer() {
    add<NoTyphonDialogLayer>();
}

} // namespace qm
