/*
 * Carries a recharge through its steps: `sendReady` asks for an order, `readyBack` hands it to the
 * device's payment service, and `sendFinished` reports the outcome.
 */
#include "game/logic/PayLogic.h"

#include "game/nethandle/PayNetHandle.h"
#include "platform/native/gm/GameDynamic.h"

namespace qm {

PayLogic::PayLogic() {
    fun_RegNotifyCallback(NetModule::pay::ready_back, {this, &PayLogic::readyBack});
    // The last step of the exchange: no handler is given, as nothing here follows it.
    fun_RegNotifyCallback(NetModule::pay::finish_back);
}

SentRequest PayLogic::sendReady(int type) {
    const gm::GameDynamic& bridge = gm::GameDynamic::getInstance();
    return fun_Request(NetModule::pay::ready,
                       {{"type", type}, {"platform", bridge.platform()}, {"deviceType", bridge.deviceId()}});
}

SentRequest PayLogic::sendFinished(int result, std::string_view orderNo) {
    return fun_Request(NetModule::pay::finish, {{"result", result}, {"orderNo", orderNo}});
}

void PayLogic::readyBack(const NetModule::pay::PayOrder& order) {
    // The order number reported later comes from the payment service's callback, not from `order`,
    // so nothing has to be stored here in between.
    gm::GameDynamic::getInstance().pay(
        order.text(), *this, [this](int result, const std::string& orderNo) { sendFinished(result, orderNo); });
}

} // namespace qm
