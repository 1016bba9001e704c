#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/activity/LoginRewardInfo.h"
#include "game/data/battle/Reward.h"

namespace qm {

namespace NetModule::loginaward {

struct ItemReply : ReadAs<ItemReply, LoginRewardInfo> {};
/// The reward of the day's sign-in.
struct AttendanceReply : ReadAs<AttendanceReply, Reward> {};

} // namespace NetModule::loginaward

/// Keeps the sign-in record that the server sends unasked, and books a sign-in's reward. A sign-in counts in the
/// record only once the server has paid it.
class LoginAwardNetHandle : public BaseNetHandle {
public:
    LoginAwardNetHandle() : BaseNetHandle(NetModule::loginaward::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
