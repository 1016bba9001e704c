#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <map>

namespace qm {

class Button;
enum class ChatChannel;

/// The chat room's channel tabs, from the top: world, company, loudspeaker, private. The chosen one stands out and
/// takes no taps.
class ChatChannelLayer : public Node {
public:
    /// `onSwitch` is told of each choice, a tap's or the code's.
    explicit ChatChannelLayer(std::function<void(ChatChannel)> onSwitch);

    void btn_Channel_Switch(ChatChannel tag) { onSwitch_(tag); }
    /// Marks the tab of a channel; another tag is logged and changes nothing.
    void showChosen(ChatChannel tag);

private:
    std::function<void(ChatChannel)> onSwitch_;
    std::map<ChatChannel, Handle<Button>> tabs_;
};

} // namespace qm
