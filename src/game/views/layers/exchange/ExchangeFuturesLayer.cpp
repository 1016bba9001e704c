/*
 * Lays out a column for each good with its price, stock and holdings, two buttons that open the
 * trade dialogs, and an intelligence button with a countdown. The constructor builds the parts
 * first and calls update_Layer last, because that method uses the countdown box, the button and
 * the balance. While counting_ is set, update_Layer greys the button and starts a repeating timer;
 * tick redraws the wait and, at its end, stops the timer and calls update_Layer again to free the
 * button. Goods are numbered from 1, while the arrays of labels and buttons start at 0.
 */
#include "game/views/layers/exchange/ExchangeFuturesLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/views/layers/exchange/dialog/ExchangeTrendMsgLayer.h"
#include "game/views/layers/exchange/dialog/TradeDialogLayer.h"
#include "game/views/layers/exchange/item/FuturesBtn.h"
#include "game/views/layers/exchange/item/TicketBalance.h"
#include "util/LocalTime.h"

namespace qm {
namespace {

// The sister who sells the intelligence stands on the quay at the left, as tall as in the shop; the goods stand to
// her right.
constexpr double kFirstColumn = 420, kColumnStep = 150;
constexpr double kButtonsY = 440, kFiguresY = 330;
constexpr Vec2 kBalance{196, 540};
constexpr Vec2 kIntelligence{160, 224};
constexpr double kIntelligenceScale = 0.8;
constexpr Vec2 kCountdown{160, 40};
// A trade dialog lies above an open intelligence offer.
constexpr int kDialogZ = 200, kOfferZ = 50;
constexpr double kTick = 0.5;
constexpr int kGreyed = 150;

const ExchangeMainInfo& exchange() {
    return *player().ExchangeMainInfo;
}

/// Minutes and seconds, as the countdown shows them, with the hours before them while there are any: the wait lasts
/// until midnight, and minutes within the hour alone would tell the player a wrong time.
std::string waitText(std::int64_t seconds) {
    // A wait of 3725 seconds takes the form with hours, one of 3599 the form without them. Where
    // the conversion gives nothing, the text is empty.
    constexpr std::int64_t kHour = 3600;
    return LocalTime::parse_SecToTime(static_cast<double>(seconds), seconds >= kHour ? 3 : 1).value_or("");
}

// Good 1 stands at 420 and good 4 at 420 + 3 * 150 = 870.
double columnX(int futureId) {
    return kFirstColumn + (futureId - 1) * kColumnStep;
}

} // namespace

ExchangeFuturesLayer::ExchangeFuturesLayer() : BaseLayer(kScreen) {
    returnTo("Exchange");
    ui::addBackdrop(*this, "exchange_ui/transaction_bg.jpg");
    for (const auto& [key, x, buying] :
         {std::tuple{"lchar_wei_tuo_mai_ru", 600.0, true}, {"lchar_wei_tuo_mai_chu", 760.0, false}}) {
        ui::createButton({.stem = "exchange_ui/transaction",
                          .font = {{.txt = zq::text(key), .size = 22, .color = COLOR::WHITE, .stroke = 2}},
                          .pos = {x, 540},
                          .parent = this},
                         onRelease([this, buying] { openDialog(buying); }));
    }
    addColumns();
    lbl_FuturesStock = addAt<TicketBalance>(kBalance, TicketBalance::Plate::Dark);
    addIntelligence();
    update_Layer();
}

void ExchangeFuturesLayer::addColumns() {
    for (int id = 1; id <= kFuturesGoods; ++id) {
        // Half the button's size is taken off, so that its middle and not its corner falls on the
        // column.
        FuturesBtn& button = addAt<FuturesBtn>(Vec2(columnX(id), kButtonsY) -
                                                   Vec2(FuturesBtn::kSize.width / 2, FuturesBtn::kSize.height / 2),
                                               id, [this](FuturesBtn& chosen) { select(chosen); });
        // This is null for a good that the records lack; its column is still built, with 0 for the
        // mix and for each figure.
        const FuturesInfo* good = exchange().good(id);
        button.initMixedInfo(good ? good->mixed : 0);
        buttons_[static_cast<std::size_t>(id - 1)] = button;
        // Puts the caption to the left and the value to the right of nearly the same point, and
        // hands back only the value's label, as the caption is not changed later.
        const auto figure = [&](std::string_view key, Amount value, double y) {
            ui::createLabel({.language = key,
                             .size = 20,
                             .color = COLOR::YELLOW,
                             .stroke = 1.5,
                             .anchor = Anchor::right,
                             .pos = {columnX(id) + 4, y},
                             .parent = this});
            return Handle<Label>(ui::createLabel({.txt = value,
                                                  .size = 20,
                                                  .stroke = 1.5,
                                                  .anchor = Anchor::left,
                                                  .pos = {columnX(id) + 12, y},
                                                  .parent = this}));
        };
        // The older screens name a sale price that the records lack: the market deals at one price for both ways.
        const std::size_t slot = static_cast<std::size_t>(id - 1);
        lblPrice[slot] = figure("lchar_mai_chu_jia", good ? good->dealPrice : 0, kFiguresY);
        lblStock[slot] = figure("lchar_ku_cun_liang", good ? good->stock : 0, kFiguresY - 40);
        lblHoldings[slot] = figure("lchar_chi_cang_liang", good ? good->num : 0, kFiguresY - 80);
    }
    // The selection is only a mark on the buttons: this class keeps no chosen good and passes none
    // to the dialogs.
    buttons_[0]->setSelected(true);
}

void ExchangeFuturesLayer::addIntelligence() {
    btn_Msg = ui::createButton(
        {.norPic = "store_ui/sister.png", .pos = kIntelligence, .scale = kIntelligenceScale, .parent = this},
        onRelease([this] { show_TrendMsgLayer(); }));
    countdownBox_ = addAt<Node>(kCountdown);
    countdownBox_->setZOrder(1);
    // Wide enough for the hours too.
    ui::createNineSlice({.pic = "combat_ui/timer_bg.png", .size = {144, 38}, .parent = countdownBox_.get()});
    countdownBox_->addAt<Sprite>(Vec2(-52, 0), "combat_ui/timer_icon.png").setScale(0.7);
    lbl_Countdown = ui::createLabel(
        {.txt = "00:00", .size = 20, .color = COLOR::FONT7, .pos = {12, 0}, .parent = countdownBox_.get()});
    // This has to be set before the constructor calls update_Layer, which goes by the flag for the
    // box, the button and the timer.
    counting_ = remaining() > 0;
}

std::int64_t ExchangeFuturesLayer::remaining() const {
    // Seconds left on the records' own clock; 0 or less means that the wait is over.
    return exchange().msgReStartTime - exchange().mLocalTime.seconds;
}

void ExchangeFuturesLayer::update_Layer(int futureId) {
    countdownBox_->setVisible(counting_);
    btn_Msg->setEnabled(!counting_);
    btn_Msg->setColor(counting_ ? Color{kGreyed, kGreyed, kGreyed} : Color::white());
    if (counting_) {
        lbl_Countdown->setText(waitText(remaining()));
        // The timer's id serves as the guard: a refresh in the middle of the wait finds it set and
        // starts no second timer.
        if (countdown_ == TimerId::None) {
            tick();
            countdown_ = scheduler::scheduleGlobal(
                *this, [this](double) { tick(); }, kTick);
        }
    }
    lbl_FuturesStock->update();
    // This relies on the records giving no good for the default 0, so that a plain refresh leaves
    // the holdings alone. An id that they do know must lie in 1 to 4, since it picks the label at
    // id - 1.
    if (const FuturesInfo* good = exchange().good(futureId))
        lblHoldings[static_cast<std::size_t>(futureId - 1)]->setText(std::to_string(good->num));
}

void ExchangeFuturesLayer::tick() {
    // When the clock's update returns false, the label stays as it is and the end of the wait is
    // not tested.
    if (!player().ExchangeMainInfo->mLocalTime.update())
        return;
    if (remaining() > 0) {
        lbl_Countdown->setText(waitText(remaining()));
        return;
    }
    // The timer is stopped and the flag cleared before the refresh; with the flag still set,
    // update_Layer would keep the button greyed and the box in view.
    scheduler::unscheduleGlobal(countdown_);
    counting_ = false;
    update_Layer();
}

void ExchangeFuturesLayer::select(FuturesBtn& chosen) {
    playEffect(Effect::NormalCommit);
    // Every button is set in one pass and compared by address, so just the touched one ends up
    // marked, and touching the marked one again keeps its mark.
    for (const Handle<FuturesBtn>& button : buttons_)
        button->setSelected(button.get() == &chosen);
}

void ExchangeFuturesLayer::openDialog(bool buying) {
    playEffect(Effect::NormalCommit);
    Handle<TradeDialogLayer>& kept = buying ? mBuyDialogLayer : mSellDialogLayer;
    // A dialog of the same kind that is still open goes first, so that at most one of each kind is
    // up; the other kind is left alone.
    removeNode(kept);
    TradeDialogLayer& dialog = buying ? static_cast<TradeDialogLayer&>(add<BuyDialogLayer>()) : add<SellDialogLayer>();
    dialog.setZOrder(kDialogZ);
    kept = dialog;
}

void ExchangeFuturesLayer::remove_Dialog() {
    removeNode(mBuyDialogLayer);
}

void ExchangeFuturesLayer::show_TrendMsgLayer() {
    playEffect(Effect::NormalCommit);
    // An offer that has been closed may be opened again.
    if (mTrendMsgLayer)
        return;
    mTrendMsgLayer = add<ExchangeTrendMsgLayer>();
    mTrendMsgLayer->setZOrder(kOfferZ);
}

void ExchangeFuturesLayer::fun_enter(int) {
    tutorial().show_newer({TutorialStep::CompleteEquipment, TutorialStep::HeroBadge});
    fun_onEnterActionWith();
}

void ExchangeFuturesLayer::fun_exit(int) {
    // The timer's callback captures this screen, so the timer must not outlive it, even when the
    // wait is not over.
    scheduler::unscheduleGlobal(countdown_);
    fun_onExitActionWith();
    ZoomScrollListener& listeners = ZoomScrollListener::fun_Instance();
    for (const char* list : {"Futures", "Cancellation", "Buy"})
        listeners.fun_removeListener(list);
}

} // namespace qm
