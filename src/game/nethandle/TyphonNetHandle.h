#pragma once

#include "frame/base/BaseNetHandle.h"
#include "rules/BagRows.h"
#include "util/Numbers.h"

#include <vector>

namespace qm {

namespace NetModule::typhon {

/// The loudspeaker's message went out: the premium balance after it, and the loudspeakers left when the server says.
struct TyphonReply {
    Amount money = 0;
    std::vector<PropStack> props;

    static TyphonReply read(const Value& data) {
        return {data.require<Amount>("money"),
                data.has("props") ? PropStack::fromRows(data.requireList("props")) : std::vector<PropStack>{}};
    }
};

/// The player holds no loudspeaker: the premium price of sending the message all the same.
struct TyphonOffer {
    Amount typhonMoney = 0;

    static TyphonOffer read(const Value& data) { return {data.require<Amount>("typhonMoney")}; }
};

} // namespace NetModule::typhon

/// Stores the balance and the loudspeakers that a loudspeaker message leaves.
class TyphonNetHandle : public BaseNetHandle {
public:
    TyphonNetHandle() : BaseNetHandle(NetModule::typhon::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
