/*
 * Implements the dialogs for buying, selling and investing on one shared base. The base
 * constructor picks the good and makes the title and buttons, and each subclass then adds its
 * price lines and its count box. Typing runs through changed, which holds the count to the
 * subclass's bound and calls counted; the return key runs update_Layer, which calls showTotals and
 * decides whether the action button opens. That button calls the subclass's act, which sends the
 * order through ExchangeLogic. A subclass has to call addCountBox, because the steps on input use
 * box_.
 */
#include "game/views/layers/exchange/dialog/TradeDialogLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/exchange/item/GoodSummary.h"
#include "game/views/public/layer/DialogParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qm {
namespace {

constexpr char kTicket[] = "common/goldcertificates.png";
constexpr double kCaptionX = 90;
constexpr double kValueX = 250;
constexpr double kRowStep = 46;

// Dereferences the player's record directly, so that record has to exist before one of these
// dialogs is made.
const ExchangeMainInfo& exchange() {
    return *player().ExchangeMainInfo;
}

/// The average price is a real number, and orders carry whole numbers: it goes out rounded, halves up, and so meets
/// the deal price only by chance. Otherwise the market answers that it has moved.
Amount sentPrice(const FuturesInfo* good) {
    return good ? toAmount(good->avePrice) : 0;
}

} // namespace

TradeDialogLayer::TradeDialogLayer(std::string_view titleKey) {
    selectedTag_ = logic<ExchangeLogic>().selectedTag;
    // This is a plain pointer that the dialog does not own, and it is null when there is no such
    // good. The later uses check for null and fall back to 0.
    good_ = exchange().good(selectedTag_);
    ui::createLabel({.language = titleKey,
                     .size = 30,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = at({300, 430}),
                     .parent = this});
    ui::addWindowButton(*this, zq::text("char_qu_xiao"), at({170, 56}), onRelease([this] {
        playEffect(Effect::CloseButton);
        close_Layer();
    }));
    // The virtual act is called from the click and not from this constructor, so the subclass is
    // complete by then and its own override runs.
    action_ = ui::addWindowButton(*this, zq::text(titleKey), at({430, 56}), onRelease([this] {
        playEffect(Effect::NormalCommit);
        act();
    }));
    action_->setEnabled(false);
}

// The value starts 160 points right of the caption and the ticket picture 20 points before it:
// with a caption at 90, the ticket is at 230 and the value at 250. The value's label is returned
// so that the caller can rewrite it later.
Label& TradeDialogLayer::addFigure(std::string_view key, std::string_view value, Vec2 place, bool priced) {
    ui::createLabel(
        {.language = key, .size = 22, .color = COLOR::FONT1, .anchor = Anchor::left, .pos = at(place), .parent = this});
    if (priced)
        addAt<Sprite>(at(place + Vec2(kValueX - kCaptionX - 20, 0)), kTicket).setScale(0.6);
    return ui::createLabel({.txt = value,
                            .size = 22,
                            .color = COLOR::FONT2,
                            .anchor = Anchor::left,
                            .pos = at(place + Vec2(kValueX - kCaptionX, 0)),
                            .parent = this});
}

void TradeDialogLayer::addPrices(double top) {
    const int mixed = good_ ? good_->mixed : 0;
    addFigure("lchar_cheng_jiao_jia", std::to_string(good_ ? good_->dealPrice : 0), {kCaptionX, top}, true);
    Label& average = addFigure("lchar_ping_jun_jia", formatText("%.2f", good_ ? good_->avePrice : 0.0),
                               {kCaptionX, top - kRowStep}, true);
    // The normal colour at 0, and the trend's colours otherwise.
    if (mixed != 0) {
        average.setColor(trendColor(mixed));
        average.setOutline(1.5);
    }
    // The average's label is anchored at its left, so its position plus its width is its right
    // end. The arrows have to be placed after the text and outline are set, since the width
    // depends on them.
    addAt<TrendArrows>(average.position() + Vec2(average.size().width + 14, 0)).show(mixed);
}

void TradeDialogLayer::addCountBox(Vec2 place) {
    ui::createLabel({.language = "lchar_shu_liang_kong_ge",
                     .size = 22,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = at(place),
                     .parent = this});
    box_ = ui::createEditBox({.size = {140, 40},
                              .pic = "combat_ui/timer_bg.png",
                              .length = 54,
                              .content = {.fontsize = 22, .fontcolor = COLOR::WHITE, .txt = "0"},
                              .anchor = Anchor::left,
                              .pos = at(place + Vec2(kValueX - kCaptionX - 20, 0)),
                              .parent = this});
    box_->setText("0");
    // A Changed event only recounts; a Return event also confirms, and only that path can enable
    // the action button.
    box_->onEvent = [this](EditEvent event) {
        if (event == EditEvent::Began)
            playEffect(Effect::NormalCommit);
        else if (event == EditEvent::Changed)
            changed();
        else if (event == EditEvent::Return)
            update_Layer();
    };
}

void TradeDialogLayer::update_Layer() {
    showTotals();
    action_->setEnabled(count_ > 0 && good_ != nullptr);
}

void TradeDialogLayer::changed() {
    // The box keeps what was typed while it counts as it stands: "2.6" counts 3. Text that counts nothing shows 0, and
    // a count past the bound shows the bound.
    const Amount typed = std::max<Amount>(0, toint(box_->text()));
    // With a bound of 50, typing 80 gives 50 and typing 30 stays 30. The inner max covers a bound
    // below 0, which would otherwise make the count negative.
    count_ = std::min(typed, std::max<Amount>(0, bound(typed)));
    if (count_ != typed || (count_ == 0 && box_->text() != "0"))
        box_->setText(std::to_string(count_));
    counted();
}

BuyDialogLayer::BuyDialogLayer() : TradeDialogLayer("lchar_wei_tuo_mai_ru") {
    addPrices(360);
    addCountBox({90, 268});
    total_ = addFigure("lchar_zong_jia", "0", {90, 222}, true);
}

// Without a good the bound is 0, so whatever is typed counts as 0.
Amount BuyDialogLayer::bound(Amount) const {
    return good_ ? good_->stock : 0;
}

void BuyDialogLayer::counted() {
    // The total uses the unrounded average, while the order carries the rounded one: 3 units at
    // 12.35 show 37.05, but the price sent is 12. Fourteen significant digits drop trailing zeros
    // and the small noise of binary fractions.
    total_->setText(formatText("%.14g", (good_ ? good_->avePrice : 0) * static_cast<double>(count_)));
}

void BuyDialogLayer::act() {
    logic<ExchangeLogic>().send_Buy(selectedTag_, sentPrice(good_), count_);
}

SellDialogLayer::SellDialogLayer() : TradeDialogLayer("lchar_wei_tuo_mai_chu") {
    // Holdings and average price are copied once, so the bound and the totals stay on the figures
    // from the opening of the dialog. The price sent in act is read from good_ at that moment
    // instead.
    mNum = good_ ? good_->num : 0;
    mAvePrice = good_ ? good_->avePrice : 0;
    addPrices(370);
    fee_ = addFigure("lchar_shou_xu_fei", "0", {90, 278}, true);
    total_ = addFigure("lchar_zong_jia", "0", {90, 232}, true);
    addCountBox({90, 186});
    addFigure("lchar_chi_cang_liang", std::to_string(mNum), {90, 140}, false);
}

Amount SellDialogLayer::bound(Amount) const {
    return mNum;
}

// Runs only on the return key, since this dialog does not override counted; until then the total
// and the fee keep their last confirmed figures. Writing count_ back turns an entry such as "2.6"
// into "3".
void SellDialogLayer::showTotals() {
    box_->setText(std::to_string(count_));
    mSumPrice = mAvePrice * static_cast<double>(count_);
    // The fee is rounded up to a whole ticket and needs the sum from the line before: a sum of 250
    // at a rate of 0.05 gives 12.5, shown as 13. The total is shown without the fee taken off.
    mCounterFee = static_cast<Amount>(std::ceil(exchange().sellCounterFeeRate * mSumPrice));
    total_->setText(formatText("%.14g", mSumPrice));
    fee_->setText(std::to_string(mCounterFee));
}

void SellDialogLayer::act() {
    logic<ExchangeLogic>().send_Sell(selectedTag_, sentPrice(good_), count_);
    close_Layer();
}

InvestDialogLayer::InvestDialogLayer() : TradeDialogLayer("lchar_tou_zi") {
    const std::vector<Node*> line{
        &ui::createLabel({.txt = zq::text("exchange.invest.buy"), .size = 20, .color = COLOR::FONT1, .parent = this}),
        &ui::createSprite({.pic = goodPicture(selectedTag_), .scale = 0.5, .parent = this}),
        &ui::createLabel({.txt = zq::text("exchange.invest.costs"), .size = 20, .color = COLOR::FONT1, .parent = this}),
        &ui::createSprite({.pic = "common/gold.png", .scale = 0.8, .parent = this}),
        &ui::createLabel(
            {.txt = gameManager().CfgData.tranInvestPreMoney, .size = 20, .color = COLOR::FONT2, .parent = this}),
    };
    // The parts are made without positions. This call gets only a horizontal centre, so the loop
    // after it has to set their common height.
    ui::adjustCenterX(line, at({300, 0}).x);
    for (Node* node : line)
        node->setPositionY(at({0, 380}).y);
    addPrices(320);
    addCountBox({90, 228});
}

// What is left is the limit less the units already invested in this good: a limit of 10 with 4
// invested leaves 6. The record is looked up only if it exists, and a good without one counts as
// 0. If the total is above the limit the result is negative, and changed turns that into a count
// of 0.
Amount InvestDialogLayer::bound(Amount) const {
    const Amount invested =
        exchange().investState.has(selectedTag_) ? exchange().investState[selectedTag_].totalNum : 0;
    return gameManager().CfgData.tranInvestLimit - invested;
}

void InvestDialogLayer::act() {
    logic<ExchangeLogic>().send_Invest(selectedTag_, count_);
}

} // namespace qm
