/*
 * Adds the sea's own parts to the shared goods shop: the balance of rare metal, the list requests,
 * and the figures for the renewal countdown. What it shows comes from the sea's record, which the
 * callbacks read again after an answer. The first list is asked for in fun_Inited, and its answer
 * fills the goods and starts the countdown. Leaving the screen stops the countdown, and a return
 * from the cache starts it again.
 */
#include "game/views/layers/sea/shop/SeaShopUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/sea/SeaMainInfo.h"
#include "game/logic/SeaLogic.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Vec2 kBalanceTitle{112, 532};
constexpr double kBalanceGap = 8;

} // namespace

SeaShopUILayer::SeaShopUILayer() : GoodsShopScreen(kScreen) {
    returnTo("SeaMain");
    addBalance();
}

void SeaShopUILayer::addBalance() {
    Label& title = ui::createLabel(
        {.language = "sea.reward.raremetal", .size = 22, .anchor = Anchor::left, .pos = kBalanceTitle, .parent = this});
    // Title, icon and number form a row in which each starts 8 beyond the width of the one before,
    // so a longer title pushes the others to the right.
    Sprite& icon = ui::createSprite({.pic = "sea/raremetal_icon.png",
                                     .anchor = Anchor::left,
                                     .pos = kBalanceTitle + Vec2(title.size().width + kBalanceGap, 0),
                                     .parent = this});
    balance_ = ui::createLabelBMFont({.font = "fonts/item_num_1.fnt",
                                      .anchor = Anchor::left,
                                      .pos = icon.position() + Vec2(icon.size().width + kBalanceGap, 0),
                                      .parent = this});
    showBalance();
}

void SeaShopUILayer::showBalance() {
    balance_->setText(std::to_string(seaInfo().rareMetal));
}

void SeaShopUILayer::fun_Inited() {
    // No value asks for the list without a renewal. If the request is refused, there are no goods
    // to show and the screen is left.
    leaveIfRefused(MarkListRequestSend(std::nullopt));
}

// On a first visit the countdown is left to MarkerListCallback, which starts it once the list has
// arrived.
void SeaShopUILayer::fun_enter(int) {
    // Shown again from the cache, it goes on counting from what the record holds.
    if (mInited)
        start_TimeScheduler();
    fun_onEnterActionWith();
}

void SeaShopUILayer::fun_exit(int tag) {
    stop_TimeScheduler();
    stayIfAsked(tag);
    fun_onExitActionWith();
}

SentRequest SeaShopUILayer::MarkListRequestSend(std::optional<int> isRefresh) {
    // The count goes on while a paid renewal is asked for, so that a refused one leaves it running; the renewal that
    // is due has stopped it already.
    return logic<SeaLogic>().fun_MarketListSend(isRefresh);
}

void SeaShopUILayer::requestRenewal(bool paid) {
    // The number tells the two renewals apart: 1 is the one the player pays for, 0 the one that
    // has come due.
    MarkListRequestSend(paid ? 1 : 0);
}

// This serves the first list and both renewals. The balance is redrawn because a paid renewal may
// have changed it, and the countdown starts last, from the new record.
void SeaShopUILayer::MarkerListCallback() {
    fillGoods(seaInfo().goodsInfos, logic<SeaLogic>());
    showBalance();
    start_TimeScheduler();
}

void SeaShopUILayer::BuyCommodityCallback() {
    ui::pop::show(zq::text("lchar_gou_mai_cheng_gong"));
    // Only the balance is redrawn here; the goods are not filled again and the countdown is left
    // as it is.
    showBalance();
}

int SeaShopUILayer::coolDown() {
    return seaInfo().coolDown();
}

int SeaShopUILayer::coolingTime() const {
    return seaInfo().perCoolingTime;
}

int SeaShopUILayer::renewalCount() const {
    return seaInfo().refreshCount;
}

} // namespace qm
