#include "game/nethandle/StoreNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/store/ShopStoreMainInfo.h"
#include "managers/VemoraAnalyse.h"
#include "platform/native/ui/Toast.h"

namespace qm {

void StoreNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    const Value& data = reply.data();
    if (action == NetModule::store::marketlist_back) {
        player().ShopStoreMainInfo->ShopInfo = StoreShopInfo::read(data);
    } else if (action == NetModule::store::buycommodity_back) {
        bagMainInfo().addBagInfo(BagRows::read(data));
        data["gold"].readInto(userInfo().gold);
        ui::pop::show("购买成功");
    }
    if (const auto money = data["money"].get<Amount>())
        settleMoney(action.name, *money);
}

} // namespace qm
