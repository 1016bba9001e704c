#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

namespace qm {

class Label;
class MessageLogic;

/// The system's messages, newest first.
class SystemMsgUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "msgSystem", .initsOnce = true};

    explicit SystemMsgUILayer(MessageLogic& logic);

    void fun_Inited() override;
    /// Adds a row for each message held.
    void fun_RefreshItems();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    MessageLogic& logic_;
    Handle<Node> list_;
    /// What stands in the list's place while it is empty.
    Handle<Label> empty_;
};

} // namespace qm
