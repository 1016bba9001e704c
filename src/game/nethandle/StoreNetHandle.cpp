/*
 * Stores the shop's goods on offer and books purchases. A listing replaces the held shop, while a
 * purchase adds its rows to the bag, updates the balances that came with it and then shows a
 * message. Both end up in the same money step.
 */
#include "game/nethandle/StoreNetHandle.h"

#include "frame/managers/VemoraAnalyse.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/store/ShopStoreMainInfo.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

#include <optional>

namespace qm {

namespace NetModule::store {

/// The goods on offer; a refresh that was paid for also brings the premium balance.
struct MarketReply {
    StoreShopInfo shop;
    std::optional<Amount> money;

    static MarketReply read(const Value& data) { return {StoreShopInfo::read(data), data.maybe<Amount>("money")}; }
};

/// What a purchase brought, and the balance that paid for it.
struct BuyReply {
    BagRows goods;
    // Either balance may be missing, and an empty one means that it is left unchanged, not that it
    // is 0.
    std::optional<Amount> gold;
    std::optional<Amount> money;

    static BuyReply read(const Value& data) {
        return {BagRows::read(data), data.maybe<Amount>("gold"), data.maybe<Amount>("money")};
    }
};

} // namespace NetModule::store

namespace {

// The action's name goes along with the new balance, so listing and purchase settle under
// different names.
void settle(NetReply action, std::optional<Amount> money) {
    if (money)
        settleMoney(action.name, *money);
}

} // namespace

void StoreNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (auto* market = reply.as(NetModule::store::marketlist_back)) {
        const auto& [shop, money] = *market;
        // The shop is copied, so the reply still holds its goods afterwards.
        player().ShopStoreMainInfo->ShopInfo = shop;
        settle(action, money);
    } else if (auto* bought = reply.as(NetModule::store::buycommodity_back)) {
        const auto& [goods, gold, money] = *bought;
        bagMainInfo().addBagInfo(goods);
        if (gold)
            userInfo().gold = *gold;
        settle(action, money);
        // Shown last, when bag and balances are already up to date.
        ui::pop::show(zq::text("lchar_gou_mai_cheng_gong"));
    }
}

} // namespace qm
