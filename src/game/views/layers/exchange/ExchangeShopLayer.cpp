/*
 * Supplies the base goods screen with the exchange's own data: its goods, cooldown, renewal count
 * and prices. The goods and the ticket balance are not filled in by the constructor but by calls
 * to init_GoodsItem and update_FuturesStock. A renewal goes out through ExchangeLogic, marked as
 * paid or due.
 */
#include "game/views/layers/exchange/ExchangeShopLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/exchange/item/ExchangeShopItem.h"
#include "game/views/layers/exchange/item/TicketBalance.h"

namespace qm {
namespace {

constexpr Vec2 kBalance{196, 532};
constexpr Vec2 kTrading{160, 60};

const ExchangeShopInfo& shop() {
    return player().ExchangeMainInfo->ShopInfo;
}

} // namespace

ExchangeShopLayer::ExchangeShopLayer() : GoodsShopScreen(kScreen) {
    returnTo("Exchange");
    ui::createButton({.norPic = "exchange_ui/trading_icon.png", .pressZoom = true, .pos = kTrading, .parent = this},
                     onRelease([] { leadTo("Exchange"); }));
}

// The balance is made on the first call and only updated after that, so this may be called any
// number of times.
void ExchangeShopLayer::update_FuturesStock() {
    if (!lbl_FuturesStock)
        lbl_FuturesStock = addAt<TicketBalance>(kBalance, TicketBalance::Plate::None);
    lbl_FuturesStock->update();
}

void ExchangeShopLayer::init_GoodsItem() {
    fillGoodsWith<ExchangeShopItem>(shop().GoodsInfos);
}

// Reaches the player's data directly, since shop() gives a const reference that allows only const
// calls.
int ExchangeShopLayer::coolDown() {
    return player().ExchangeMainInfo->ShopInfo.coolDown();
}

int ExchangeShopLayer::renewalCount() const {
    return shop().exchangeRefresh;
}

const PriceList& ExchangeShopLayer::renewalPrices() const {
    return gameManager().CfgData.exchangeRefresh;
}

void ExchangeShopLayer::requestRenewal(bool paid) {
    logic<ExchangeLogic>().send_Shop(paid ? ExchangeLogic::Renewal::Paid : ExchangeLogic::Renewal::Due);
}

void ExchangeShopLayer::offerRenewal() {
    playEffect(Effect::NormalCommit);
    GoodsShopScreen::offerRenewal();
}

// The timer stops before the exit action starts, so no tick falls into it.
void ExchangeShopLayer::fun_exit(int) {
    stop_TimeScheduler();
    fun_onExitActionWith();
}

} // namespace qm
