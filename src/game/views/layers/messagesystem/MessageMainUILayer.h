#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

#include <array>

namespace qm {

class Button;
class MessageLogic;
class Sprite;

/// The mailbox: the friends' gifts, the revenges and the system's messages, each behind a button with a hopping badge
/// while it holds new ones.
class MessageMainUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "messageMain", .initsOnce = true};

    explicit MessageMainUILayer(MessageLogic& logic);

    /// Asks for the counts.
    void fun_Inited() override;
    /// The badges, from the new counts.
    void fun_RefreshMsgNum();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void open(int category);

    MessageLogic& logic_;
    std::array<Handle<Button>, 3> buttons_;
    std::array<Handle<Sprite>, 3> badges_;
};

} // namespace qm
