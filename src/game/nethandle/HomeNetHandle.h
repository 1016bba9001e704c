#pragma once

#include "frame/base/BaseNetHandle.h"
#include "util/Numbers.h"

#include <optional>

namespace qm {

namespace NetModule::home {

/// The new name was taken: the premium balance after paying for it.
struct NicknameReply {
    Amount money = 0;

    static NicknameReply read(const Value& data) { return {data.require<Amount>("money")}; }
};

} // namespace NetModule::home

/// Stores what the game server says of the player: the home card, energy, name suggestions, the new role, and the
/// profile's new name, signature and portrait, which it takes from the requests.
class HomeNetHandle : public BaseNetHandle {
public:
    HomeNetHandle() : BaseNetHandle(NetModule::home::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
