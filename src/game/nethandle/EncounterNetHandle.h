#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/ShakeInfo.h"
#include "game/data/battle/PVPCombatMainInfo.h"

namespace qm {

namespace NetModule::shake {

struct MainReply : ReadAs<MainReply, ShakeMainReply> {};
struct FindReply : ReadAs<FindReply, ShakeFindReply> {};
/// The outcome of an encounter that the server fought for the player.
struct ResultPush : ReadAs<ResultPush, PvpFightReply> {};

/// The new balance and counts after a refill of the battles.
struct RecoverReply {
    Amount money = 0;
    int recoverTime = 0;
    int maxShakeTime = 0;
    int shakeBuyNum = 0;

    static RecoverReply read(const Value& reply) {
        return {reply.require<Amount>("money"), reply.require<int>("recoverTime"), reply.require<int>("maxShakeTime"),
                reply.require<int>("shakeBuyNum")};
    }
};

} // namespace NetModule::shake

/// Stores the encounter's replies in `ShakeInfo`: the main data whole, the balance and counts of a refill, and a team
/// only once the server has taken it. A result that carries a fight empties the record, since the server's counts
/// moved; the settle of a replayed fight stores nothing.
class EncounterNetHandle : public BaseNetHandle {
public:
    EncounterNetHandle() : BaseNetHandle(NetModule::shake::name) {}

protected:
    /// `main` is answered from the record while it holds the server's copy.
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
