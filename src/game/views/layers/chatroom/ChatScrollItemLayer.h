#pragma once

#include "game/data/ChatMessage.h"
#include "platform/engine/Node.h"

namespace qm {

/// One row of the chat list: the sender and the text, in the colours of the message's channel. A tap on another
/// player's name opens a private chat with him. A private message shows its text alone, and on the sender's own screen
/// the addressee in place of the sender.
class ChatScrollItemLayer : public Node {
public:
    /// Below and above the text.
    static constexpr double kMargin = 5;

    /// The room that the row takes.
    qm::Size Size;

    explicit ChatScrollItemLayer(const ChatMessage& message);
};

} // namespace qm
