/*
 * Opens the gift box popup and carries its two requests. The list reply comes back through the
 * registered callback and rebuilds the popup, while a claim reports to the completion that its
 * caller handed over.
 */
#include "game/logic/GiftBoxLogic.h"

#include "game/data/battle/Reward.h"
#include "game/nethandle/GiftBoxNetHandle.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/giftbox/GiftBoxUILayer.h"

#include <utility>

namespace qm {

GiftBoxLogic::GiftBoxLogic() {
    fun_RegNotifyCallback(NetModule::giftbox::list_back, {this, &GiftBoxLogic::response_giftboxList});
    // Registered without a callback, because the claim passes its own completion with the request.
    fun_RegNotifyCallback(NetModule::giftbox::used_back);
}

BaseLayer* GiftBoxLogic::fun_CreateView(const ViewRequest& view) {
    // An overlay over the screens, which the container is not handed.
    if (view.is<GiftBoxUILayer>()) {
        mLayer = &GiftBoxUILayer::notifierCreate();
        mLayer->fun_Inited();
    }
    return nullptr;
}

void GiftBoxLogic::fun_Acceptor(LOGIC_ACTION action, const std::any&) {
    if (action != LOGIC_ACTION::Main2GiftBox)
        return;
    fun_Notifier(LOGIC::MAIN, LOGIC_ACTION::ScrollViewSetTouch, false);
    rootContainer().fun_Show("GiftBox");
}

SentRequest GiftBoxLogic::request_giftboxList() {
    return fun_Request(NetModule::giftbox::list);
}

SentRequest GiftBoxLogic::request_giftboxused(int playerGiftBoxId, std::function<void(const Reward&)> opened) {
    // The completion is moved into the request together with `this` as its owner, so nothing of it
    // is kept in a field here.
    return fun_BlockRequest(NetModule::giftbox::used, {{"playerGiftBoxId", playerGiftBoxId}},
                            {this, std::move(opened)});
}

void GiftBoxLogic::response_giftboxList() {
    // The popup may have been closed before the list arrives.
    if (mLayer)
        mLayer->init();
}

} // namespace qm
