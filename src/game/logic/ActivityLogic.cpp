/*
 * Sends one request per activity page or claim and, when the server answers, tells the sign-in
 * window to redraw the part concerned. The handlers receive no reply data, only an `ActivityId`
 * bound at registration, so the window has to take the new state from elsewhere. Replies can
 * arrive before a window is set or after it has gone, so each handler tests `layer` before using
 * it.
 */
#include "game/logic/ActivityLogic.h"

#include "game/data/activity/ActivityMainInfo.h"
#include "game/views/layers/landaward/LandAwardUILayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

ActivityLogic::ActivityLogic() {
    using namespace NetModule::activity;
    fun_RegNotifyCallback(main_back, {this, &ActivityLogic::MainBack});
    // The four list replies share `ListBack` and three of the claims share `ClaimBack`; the lambda
    // supplies the id that tells them apart. A new activity needs its own pair here and a case in
    // `send_ActivityList`.
    fun_RegNotifyCallback(sevenDayGift_back, {this, [this] { ListBack(ActivityId::SevenDayGift); }});
    fun_RegNotifyCallback(activationCode_back, {this, [this] { ListBack(ActivityId::ActivationCode); }});
    fun_RegNotifyCallback(openServerUpgrade_back, {this, [this] { ListBack(ActivityId::OpenServerUpgrade); }});
    fun_RegNotifyCallback(payFeedback_back, {this, [this] { ListBack(ActivityId::PayFeedback); }});
    fun_RegNotifyCallback(sevenDayGiftGet_back, {this, [this] { ClaimBack(ActivityId::SevenDayGift); }});
    fun_RegNotifyCallback(openServerUpgradeGet_back, {this, [this] { ClaimBack(ActivityId::OpenServerUpgrade); }});
    fun_RegNotifyCallback(payFeedbackGet_back, {this, [this] { ClaimBack(ActivityId::PayFeedback); }});
    fun_RegNotifyCallback(activationCodeGet_back, {this, &ActivityLogic::ActivationCodeGetBack});
}

// A later call replaces the earlier window, so a reply still on its way then updates the new one.
void ActivityLogic::setMainLayer(LandAwardUILayer& window) {
    layer = &window;
}

SentRequest ActivityLogic::send_Main() {
    return fun_Request(NetModule::activity::main);
}
SentRequest ActivityLogic::send_SevenDayGift() {
    return fun_Request(NetModule::activity::sevenDayGift);
}
SentRequest ActivityLogic::send_ActivationCode() {
    return fun_Request(NetModule::activity::activationCode);
}
SentRequest ActivityLogic::send_OpenServerUpgrade() {
    return fun_Request(NetModule::activity::openServerUpgrade);
}
SentRequest ActivityLogic::send_PayFeedback() {
    return fun_Request(NetModule::activity::payFeedback);
}
SentRequest ActivityLogic::send_SevenDayGiftGet(int taskId) {
    return fun_Request(NetModule::activity::sevenDayGiftGet, {{"id", taskId}});
}
SentRequest ActivityLogic::send_ActivationCodeGet(int taskId, std::string_view code) {
    return fun_Request(NetModule::activity::activationCodeGet, {{"id", taskId}, {"code", code}});
}
SentRequest ActivityLogic::send_OpenServerUpgradeGet(int taskId) {
    return fun_Request(NetModule::activity::openServerUpgradeGet, {{"id", taskId}});
}
SentRequest ActivityLogic::send_PayFeedbackGet(int taskId) {
    return fun_Request(NetModule::activity::payFeedbackGet, {{"id", taskId}});
}

// Drops the `SentRequest`, so a caller that wants to react to a refusal must use the single send
// method instead.
void ActivityLogic::send_ActivityList(ActivityId id) {
    switch (id) {
    case ActivityId::SevenDayGift:
        send_SevenDayGift();
        break;
    case ActivityId::ActivationCode:
        send_ActivationCode();
        break;
    case ActivityId::OpenServerUpgrade:
        send_OpenServerUpgrade();
        break;
    case ActivityId::PayFeedback:
        send_PayFeedback();
        break;
    // Nothing is sent, so no `ListBack` will follow for this id.
    case ActivityId::SignIn:
        break;
    }
}

void ActivityLogic::MainBack() {
    if (layer)
        layer->initLeftList();
}

void ActivityLogic::ListBack(ActivityId id) {
    if (layer)
        layer->update_ActLayers(id);
}

void ActivityLogic::ClaimBack(ActivityId id) {
    if (layer)
        layer->update_ActLayers(id);
    // Outside the test on purpose: the claim has succeeded even if the window is closed, and the
    // player is still told.
    ui::pop::show(zq::text("activity.claimed"));
}

// Unlike `ClaimBack`, this shows no toast; the window presents the gift, so without a window
// nothing happens.
void ActivityLogic::ActivationCodeGetBack() {
    if (!layer)
        return;
    layer->update_ActLayers(ActivityId::ActivationCode);
    layer->show_ActivationCodeGift();
}

} // namespace qm
