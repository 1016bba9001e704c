/*
 * Runs the countdown to the next renewal and offers the paid one. A timer ticks once a second, has
 * the subclass lower its record and shows the result; at 0 it stops itself and asks for the due
 * renewal, so it must be started again for the next round. The paid way goes from the corner
 * button through the price check and a confirmation to the same requestRenewal().
 */
#include "game/views/layers/store/GoodsShopScreen.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/views/layers/store/StoreShopItem.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "platform/native/ui/Toast.h"
#include "util/LocalTime.h"
#include "util/Log.h"

namespace qm {
namespace {

constexpr Vec2 kCountdown{528, 532};
constexpr Rect kGrid{80, 98, 800, 400};
// The grid of 800 by 400 holds four cells across and two down, eight in view.
constexpr Size kCell{200, 200};

} // namespace

GoodsShopScreen::GoodsShopScreen(const ScreenTraits& traits) : StoreScreen(traits) {
    addCountdown();
    addGoodsGrid();
    addCornerButton("lchar_shua_xin", [this] { offerRenewal(); });
}

void GoodsShopScreen::addCountdown() {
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

void GoodsShopScreen::addGoodsGrid() {
    // The quarter heights are the middles of the two rows of cells, so each row gets its own
    // shelf.
    for (const double height : {0.25, 0.75})
        addAt<Sprite>(kGrid.at({0.5, height}), "store_ui/shopitem_bg.png");
    mGoodsTableScrollLayer = addAt<TableScrollLayer>(kGrid.origin(), kGrid.size(), false);
    mGoodsTableScrollLayer->setItemSize(kCell);
}

void GoodsShopScreen::fillGoods(const std::vector<StoreGoodsInfo>& goods, GoodsSeller& seller) {
    fillGoodsWith<StoreShopItem>(goods, seller);
}

void GoodsShopScreen::start_TimeScheduler() {
    // Without this, a second start would overwrite the id of a running timer, which could then no
    // longer be stopped from here.
    stop_TimeScheduler();
    refreshScheduler = scheduler::scheduleGlobal(
        *this, [this](double) { tick(); }, 1);
}

void GoodsShopScreen::tick() {
    // This has to be read before coolDown() lowers the record. With 1 second left it is true and
    // the label still gets its zero; with 0 left already it is false.
    const bool lowered = showsZero() && coolingTime() > 0;
    refreshPerCoolingTime(coolDown(), lowered);
}

void GoodsShopScreen::stop_TimeScheduler() {
    scheduler::unscheduleGlobal(refreshScheduler);
}

void GoodsShopScreen::refreshPerCoolingTime(int seconds, bool lowered) {
    // When 1 goes to 0 and lowered is false, the text is not touched and the last second stays on
    // the label.
    if (seconds > 0 || lowered)
        lbl_Time->setText(convertSecondToTime(seconds, 1));
    if (seconds > 0)
        return;
    // Stopping comes first so that the request goes out once and not again on every later tick.
    stop_TimeScheduler();
    requestRenewal(false);
}

const PriceList& GoodsShopScreen::renewalPrices() const {
    return gameManager().CfgData.shopRefresh;
}

void GoodsShopScreen::offerRenewal() {
    // The price follows from the renewals made so far, read at the tap. Money equal to the cost is
    // enough to get to the confirmation.
    const int cost = renewalPrices().after(renewalCount());
    cclog(this, zq::text("store.log.renewal"), renewalCount(), cost);
    if (userInfo().money < cost)
        return ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
    add<CommonConfirmLayer>().init(ui::textOf("ladder_reset_buy_message", cost), [this] { requestRenewal(true); });
}

} // namespace qm
