#include "game/views/layers/store/ShopUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/logic/ShopLogic.h"

namespace qm {
namespace {

const StoreShopInfo& shop() {
    return player().ShopStoreMainInfo->ShopInfo;
}

} // namespace

ShopUILayer::ShopUILayer() : GoodsShopScreen(kScreen) {
    returnTo("Store");
}

void ShopUILayer::init_GoodsItem() {
    fillGoods(shop().GoodsInfos, logic<ShopLogic>());
}

int ShopUILayer::coolDown() {
    return player().ShopStoreMainInfo->ShopInfo.coolDown();
}

int ShopUILayer::renewalCount() const {
    return shop().shopRefresh;
}

void ShopUILayer::requestRenewal(bool paid) {
    logic<ShopLogic>().fun_GetMarketList(paid ? ShopLogic::Renewal::Paid : ShopLogic::Renewal::Due);
}

} // namespace qm
