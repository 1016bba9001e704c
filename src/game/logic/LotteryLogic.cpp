/*
 * Opens the lottery and sends its spins. The three kinds of spin share one way out, `sendSpin`,
 * and one way back, `SpinBack`, with `get_NetBack` telling whether the result of the last one has
 * arrived.
 */
#include "game/logic/LotteryLogic.h"

#include "game/views/layers/lottery/LotteryMainUILayer.h"

namespace qm {

LotteryLogic::LotteryLogic() {
    using namespace NetModule::lottery;
    fun_RegNotifyCallback(main_back, {this, &LotteryLogic::MainBack});
    for (const auto& result : {gold_back, money_back, soul_back})
        fun_RegNotifyCallback(result, {this, &LotteryLogic::SpinBack});
}

BaseLayer* LotteryLogic::fun_CreateView(const ViewRequest& view) {
    BaseLayer* screen =
        view.is<LotteryMainUILayer>() ? keep(layer, notifierCreate<LotteryMainUILayer>(view.parent)) : nullptr;
    // Asked for only once the screen is kept in `layer`, which `MainBack` needs to fill it.
    if (screen)
        send_Main();
    return screen;
}

void LotteryLogic::send_Main() {
    fun_Request(NetModule::lottery::main);
}

SentRequest LotteryLogic::send_Gold(SpinType type) {
    return sendSpin(NetModule::lottery::gold, {{"type", type}});
}

SentRequest LotteryLogic::send_Money(SpinType type) {
    return sendSpin(NetModule::lottery::money, {{"type", type}});
}

SentRequest LotteryLogic::send_Soul() {
    return sendSpin(NetModule::lottery::soul, {});
}

SentRequest LotteryLogic::sendSpin(NetAction action, const Value& fields) {
    // Cleared before sending, so that a result left from an earlier spin cannot pass for this one.
    get_NetBack = false;
    return fun_Request(action, fields);
}

void LotteryLogic::MainBack() {
    if (layer) {
        layer->updata_SoulBox();
        layer->update_FreeTime();
    }
}

void LotteryLogic::SpinBack() {
    // Set even when the screen has gone, since the flag belongs to the logic.
    get_NetBack = true;
    if (layer)
        layer->update_FreeTime();
}

} // namespace qm
