#pragma once

#include "game/data/ChatMessage.h"
#include "platform/engine/Node.h"
#include "rules/ChatRules.h"

#include <functional>

namespace qm {

class EditBox;
class Label;

/// The chat room's input line: the text, the private target and the send button. It checks a message before the chat
/// logic sends it, and keeps the world channel's allowance of this device.
class ChatInputLayer : public Node {
public:
    /// Chooses the company channel for the logic. `onChannel` is asked to choose another.
    explicit ChatInputLayer(std::function<void(ChatChannel)> onChannel);

    /// Sets the private target and chooses the private channel.
    void update_ChatInputLayer(const ChatPartner& target);
    void hideTarget();

private:
    void addTargetLabel();
    void showTarget();
    void send();
    /// The refusal of a message, if any.
    std::optional<std::string> refusal(ChatChannel channel, std::string_view text);

    std::function<void(ChatChannel)> onChannel_;
    Handle<EditBox> EditMessage;
    ChatPartner target_;
    Handle<Node> btn_PrivateChatName;
    Handle<Label> targetName_;
    WorldMessageAllowance world_;
};

} // namespace qm
