/*
 * Makes the store's screens and runs the goods list of the shop. Opening the shop asks for the
 * list, which stops the countdown; the reply starts it again and fills in the goods. Only the shop
 * is kept in `layer`, as the other screens get no replies from here.
 */
#include "game/logic/ShopLogic.h"

#include "game/views/layers/store/GoldUILayer.h"
#include "game/views/layers/store/ShopUILayer.h"
#include "game/views/layers/store/StoreShopItem.h"
#include "game/views/layers/store/StoreUILayer.h"
#include "game/views/layers/store/VipUILayer.h"
#include "rules/NetModule.h"

namespace qm {

ShopLogic::ShopLogic() {
    fun_RegNotifyCallback(NetModule::store::marketlist_back, {this, &ShopLogic::MarketListBack});
    fun_RegNotifyCallback(NetModule::store::buycommodity_back);
}

BaseLayer* ShopLogic::fun_CreateView(const ViewRequest& view) {
    if (view.is<ShopUILayer>()) {
        ShopUILayer* shop = keep(layer, notifierCreate<ShopUILayer>(view.parent));
        // Sent after `layer` is set, so that the reply finds the new shop. The shop itself
        // receives the request's outcome and can leave on a refusal.
        if (shop)
            shop->leaveIfRefused(fun_GetMarketList());
        return shop;
    }
    if (view.is<GoldUILayer>())
        return notifierCreate<GoldUILayer>(view.parent);
    if (view.is<StoreUILayer>())
        return notifierCreate<StoreUILayer>(view.parent);
    // Its route hands it back as nothing.
    if (view.is<VipUILayer>())
        return notifierCreate<VipUILayer>(view.parent);
    return nullptr;
}

SentRequest ShopLogic::fun_GetMarketList(std::optional<Renewal> isRefresh) {
    if (layer)
        layer->stop_TimeScheduler();
    return fun_Request(NetModule::store::marketlist, isRefresh ? Value{{"isRefresh", *isRefresh}} : Value());
}

void ShopLogic::fun_BuyCommodity(int id, ShopSlot& cell) {
    // The lambda holds a bare reference, valid only while the slot lives, so the slot is also
    // named as the callback's owner.
    fun_BlockRequest(NetModule::store::buycommodity, {{"id", id}}, {&cell, [&cell] { cell.update_item(true); }});
}

Node& ShopLogic::shopScreen() {
    return *layer;
}

void ShopLogic::MarketListBack() {
    if (layer) {
        layer->start_TimeScheduler();
        layer->init_GoodsItem();
    }
}

} // namespace qm
