#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/nethandle/SaleReply.h"
#include "util/Numbers.h"

namespace qm {

namespace NetModule::equipment {

struct EquipChangeReply {
    int combat = 0;
    // From the request.
    int playerCardId = 0;
    int position = 0;

    static EquipChangeReply read(const Value& data);
};

struct SynthesisReply {
    Amount gold = 0;
    /// The id of the stack that received the piece.
    int playerBackpackId = 0;
    int equipmentId = 0; ///< From the request.

    static SynthesisReply read(const Value& data);
};

struct SellReply : ReadAs<SellReply, SaleReply> {};

} // namespace NetModule::equipment

/// Stores the card, the bag and the balances after wearing, making or selling equipment.
class EquipmentNetHandle : public BaseNetHandle {
public:
    EquipmentNetHandle() : BaseNetHandle(NetModule::equipment::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
