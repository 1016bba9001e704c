#include "game/views/layers/store/ShopUILayer.h"

#include "frame/base/BaseContainer.h"
#include "frame/managers/AudioManager.h"
#include "frame/managers/ContainerManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/logic/ShopLogic.h"

#include <utility>

namespace qm {
namespace {

const StoreShopInfo& shop() {
    return player().ShopStoreMainInfo->ShopInfo;
}

} // namespace

// A way back that another screen set holds for one back action, whether that screen opens or not; then it is the hub's
// again.
ShopUILayer::ShopUILayer() : GoodsShopScreen(kScreen) {
    returnTo("Store", [this] {
        playEffect(Effect::CloseButton);
        ContainerManager::fun_Instance().at(Container::ROOT).fun_Show(std::exchange(returnType, "Store"));
    });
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
