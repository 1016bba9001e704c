#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/battle/Reward.h"

namespace qm {

namespace NetModule::giftbox {

/// What an opened gift box gave.
struct UsedReply : ReadAs<UsedReply, Reward> {};

} // namespace NetModule::giftbox

/// Keeps the unopened gift boxes with the home card's gift flag, gives the gift bags their names, pictures and
/// descriptions from the list, and books what an opened box brings.
class GiftBoxNetHandle : public BaseNetHandle {
public:
    GiftBoxNetHandle() : BaseNetHandle(NetModule::giftbox::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
