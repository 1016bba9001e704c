#pragma once

#include "frame/base/BaseNetHandle.h"
#include "rules/CardRecord.h"
#include "util/Numbers.h"

namespace qm {

namespace NetModule::fragment {

struct MergeReply {
    CardRecord card;
    Amount gold = 0;
    /// From the request: the form that was recruited.
    int fragmentId = 0;

    static MergeReply read(const Value& data);
};

} // namespace NetModule::fragment

/// Stores a recruited hero, the balances and the fragments spent or sold.
class FragmentNetHandle : public BaseNetHandle {
public:
    FragmentNetHandle() : BaseNetHandle(NetModule::fragment::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
