#pragma once

#include "frame/base/BaseLogic.h"

#include <string_view>

namespace qm {

/// One recharge between the game server and the device's payment service: the server prepares an order, the service
/// takes the payment, and its result code goes back to the server as it came. It keeps nothing between the steps. A
/// refused order starts no payment.
class PayLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::PAY;

    PayLogic();

    /// Asks for an order of a kind of recharge.
    SentRequest sendReady(int type);
    SentRequest sendFinished(int result, std::string_view orderNo);

private:
    void readyBack(const NetModule::pay::PayOrder& order);
};

} // namespace qm
