#include "game/views/layers/exchange/ExchangeShopLayer.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/exchange/item/ExchangeShopItem.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "managers/GameManager.h"
#include "managers/LogicSystemManager.h"
#include "managers/SchedulerManager.h"
#include "platform/native/ui/Toast.h"
#include "util/LocalTime.h"
#include "util/Log.h"
#include "util/ui/Factories.h"

namespace qm {
namespace {

constexpr Vec2 kCountdown{528, 532};
constexpr Vec2 kBalance{196, 532};
constexpr Vec2 kTrading{160, 60};
constexpr Rect kGrid{80, 98, 800, 400};
constexpr Size kCell{200, 200};

ExchangeShopInfo& shop() {
    return player().ExchangeMainInfo->ShopInfo;
}

} // namespace

ExchangeShopLayer::ExchangeShopLayer() : StoreScreen(kScreen) {
    returnTo("Exchange");
    addCountdown();
    addGoodsGrid();
    ui::createButton({.norPic = "exchange_ui/trading_icon.png", .pressZoom = true, .pos = kTrading, .parent = this},
                     onRelease([] { leadTo("Exchange"); }));
    addCornerButton("lchar_shua_xin", [this] { offerRenewal(); });
}

void ExchangeShopLayer::addCountdown() {
    ui::createLabel({.txt = zq::text("lchar_xia_ci_zi_dong_shua_xin_shi_jian") + ":",
                     .size = 22,
                     .anchor = Anchor::right,
                     .pos = kCountdown,
                     .parent = this});
    lbl_Time = ui::createLabel({.txt = "00:00:00",
                                .size = 24,
                                .color = COLOR::FONT7,
                                .anchor = Anchor::left,
                                .pos = kCountdown + Vec2(12, 0),
                                .parent = this});
}

void ExchangeShopLayer::addGoodsGrid() {
    for (const double height : {0.25, 0.75})
        addAt<Sprite>(kGrid.at({0.5, height}), "store_ui/shopitem_bg.png");
    mGoodsTableScrollLayer = addAt<TableScrollLayer>(kGrid.origin(), kGrid.size(), false);
    mGoodsTableScrollLayer->setItemSize(kCell);
}

void ExchangeShopLayer::update_FuturesStock() {
    const Amount tickets = player().ExchangeMainInfo->goldenTicket;
    if (lbl_FuturesStock)
        return lbl_FuturesStock->setText(std::to_string(tickets));
    ui::createLabel({.txt = "金票",
                     .size = 22,
                     .color = COLOR::FONT7,
                     .stroke = 1.5,
                     .pos = kBalance - Vec2(80, 0),
                     .parent = this});
    addAt<Sprite>(kBalance - Vec2(36, 0), "common/goldcertificates.png").setScale(0.7);
    lbl_FuturesStock = ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                                              .txt = tickets,
                                              .anchor = Anchor::left,
                                              .pos = kBalance - Vec2(12, 0),
                                              .parent = this});
}

void ExchangeShopLayer::init_GoodsItem() {
    mGoodsTableScrollLayer->removeAllItem();
    for (const ExchangeGoodsInfo& slot : shop().GoodsInfos)
        mGoodsTableScrollLayer->pushItem<ExchangeShopItem>(slot);
    mGoodsTableScrollLayer->refreshPosition();
}

void ExchangeShopLayer::start_TimeScheduler() {
    stop_TimeScheduler();
    refreshSchedulerFlag = true;
    refreshScheduler = scheduler::scheduleGlobal(
        *this,
        [this](double) {
            if (!refreshSchedulerFlag)
                return;
            int& seconds = shop().perCoolingTime;
            if (seconds > 0)
                --seconds;
            refreshPerCoolingTime(seconds);
        },
        1);
}

void ExchangeShopLayer::stop_TimeScheduler() {
    scheduler::unscheduleGlobal(refreshScheduler);
}

void ExchangeShopLayer::refreshPerCoolingTime(int seconds) {
    if (seconds <= 0) {
        refreshSchedulerFlag = false;
        return logic<ExchangeLogic>().send_Shop(ExchangeLogic::Renewal::Due);
    }
    refreshSchedulerFlag = true;
    lbl_Time->setText(convertSecondToTime(seconds, 1));
}

void ExchangeShopLayer::offerRenewal() {
    const int used = shop().exchangeRefresh;
    const int cost = gameManager().CfgData.exchangeRefresh.after(used);
    cclog(this, "已刷新次数%s,本次刷新费用%s", used, cost);
    if (userInfo().money < cost)
        return ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
    add<CommonConfirmLayer>().init(ui::textOf("ladder_reset_buy_message", cost),
                                   [] { logic<ExchangeLogic>().send_Shop(ExchangeLogic::Renewal::Paid); });
}

void ExchangeShopLayer::fun_exit(int) {
    stop_TimeScheduler();
    fun_onExitActionWith();
}

} // namespace qm
