#pragma once

#include "platform/core/Timers.h"
#include "platform/engine/nodes/Sprite.h"

#include <deque>
#include <functional>
#include <string>

namespace qm {

/// The chat ticker of the heads-up bar, in its frame: every three seconds the next waiting message scrolls in. It hides
/// a while after the last.
class ChatPopLayer : public Sprite {
public:
    /// `onScroll` is called for each message that comes into view.
    explicit ChatPopLayer(std::function<void()> onScroll);

    /// Of too many that wait, the oldest are never shown.
    void pushChat(std::string nameLine, std::string text);
    void stop();

private:
    struct Entry {
        std::string n;
        std::string c;
    };

    void RefreshChat();
    Node& addLines(const Entry& entry);

    std::function<void()> onScroll_;
    Handle<Node> view_;
    Handle<Node> shown_;
    /// Those that wait; the one on display is not among them.
    std::deque<Entry> ChatList;
    TimerId schedulerChat = TimerId::None;
    ActionId hiding_ = ActionId::None;
};

} // namespace qm
