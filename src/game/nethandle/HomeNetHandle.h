#pragma once

#include "base/BaseNetHandle.h"
#include "util/Numbers.h"

#include <optional>

namespace qm {

struct NicknameReply {
    /// The premium balance after paying for the change.
    std::optional<Amount> money;

    static NicknameReply read(const Value& data) { return {data["money"].get<Amount>()}; }
};

/// Stores what the game server says of the player: the home card, energy, name suggestions and the new role.
class HomeNetHandle : public BaseNetHandle {
public:
    HomeNetHandle() : BaseNetHandle(NetModule::home::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
