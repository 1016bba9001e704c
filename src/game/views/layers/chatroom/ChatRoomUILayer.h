#pragma once

#include "frame/base/BaseLayer.h"
#include "game/data/ChatMessage.h"

#include <optional>

namespace qm {

class ChatChannelLayer;
class ChatInputLayer;
namespace ui {
class ChatScrollView;
class ZoomItem;
} // namespace ui

/// The chat room: the channel tabs on the left, the messages in the middle and the input line at the bottom. The chat
/// logic opens it and sets its way back each time; when it is left it stays, hidden, with its rows, its channel, its
/// private target and the text being typed.
class ChatRoomUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "CHATROOM", .cached = true};

    /// The channel that the list was last built for.
    ChatChannel mChannelTag = ChatChannel::Company;
    Handle<ChatChannelLayer> chatChannel;
    Handle<ChatInputLayer> chatInput;
    Handle<ui::ChatScrollView> mChatRoomView;

    ChatRoomUILayer();

    /// Chooses a channel as a tap on its tab does.
    void fun_InitChannel(ChatChannel tag);
    /// Sets the private target, and chooses the private channel.
    void fun_SetInputMember(const ChatPartner& target);
    /// Builds the list anew: the world channel shows every message, each other channel its own.
    void fun_RefreshScrollItems(ChatChannel tag);
    /// Appends a row, whatever the channel; the next rebuild sorts it out.
    void fun_PushChatMessage(const ChatMessage& message);
    /// The server sent no loudspeaker message: it offers the store, or the price.
    void Show_NoTyphonDialogLayer();

private:
    void addBackground();
    void addList();
    void addRow(ui::ZoomItem& row);
    void btn_Channel_Switch(ChatChannel tag);

    /// The message whose row the list makes next.
    std::optional<ChatMessage> mCurrentChatData;
    /// Says so while the list is empty.
    Handle<Node> emptyHint_;
};

} // namespace qm
