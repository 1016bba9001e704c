#include "game/views/layers/store/ShopUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/logic/ShopLogic.h"

namespace qm {
namespace {

StoreShopInfo& shop() {
    return player().ShopStoreMainInfo->ShopInfo;
}

} // namespace

ShopUILayer::ShopUILayer() : GoodsShopScreen(kScreen) {
    returnTo("Store");
}

void ShopUILayer::init_GoodsItem() {
    fillGoods(shop().GoodsInfos, logic<ShopLogic>());
}

int& ShopUILayer::coolingTime() {
    return shop().perCoolingTime;
}

int ShopUILayer::renewalCount() const {
    return shop().shopRefresh;
}

void ShopUILayer::requestRenewal(bool paid) {
    logic<ShopLogic>().fun_GetMarketList(paid ? ShopLogic::Renewal::Paid : ShopLogic::Renewal::Due);
}

} // namespace qm
