#pragma once

#include "frame/base/BaseNetHandle.h"
#include "util/Format.h"

#include <string>

namespace qm {

namespace NetModule::pay {

/// An order that the server has prepared for the device's payment service.
struct PayOrder {
    /// The kind of recharge.
    int type = 0;
    /// The price in yuan.
    int rmb = 0;
    std::string orderNo;

    static PayOrder read(const Value& data) {
        return {data.require<int>("type"), data.require<int>("rmb"), data.require<std::string>("orderNo")};
    }

    /// What the payment service is handed.
    std::string text() const { return formatText("type:%d;rmb:%d;orderNo:%s", type, rmb, orderNo); }
};

} // namespace NetModule::pay

/// Carries the payment's order and its outcome. It stores nothing: no money moves until the server says so.
class PayNetHandle : public BaseNetHandle {
public:
    PayNetHandle() : BaseNetHandle(NetModule::pay::name) {}
};

} // namespace qm
