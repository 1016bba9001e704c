/*
 * Draws a good for the older market screens, as a square button and as a wide list row. Both build
 * all their nodes once in the constructor and keep handles to the parts that change, so an update
 * rewrites text, pictures and visibility without making new nodes. The button reports taps through
 * a callback and leaves it to the owner to call setSelected, while the row takes its figures from
 * the record passed to init and from the player's investments.
 */
#include "game/views/layers/exchange/item/FuturesBtn.h"

#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/views/layers/exchange/item/GoodSummary.h"

namespace qm {
namespace {

constexpr char kTicket[] = "common/goldcertificates.png";
/// The good pictures are drawn a quarter larger than these screens' own scales allow for; a good's button shows its
/// picture at this to fit it, and every other scale here is taken times this.
constexpr double kGoodFit = 0.8;

} // namespace

FuturesBtn::FuturesBtn(int futureId, std::function<void(FuturesBtn&)> onTap) : futureId_(futureId) {
    setSize(kSize);
    // The callback is moved into the handler, which lives with the button, and receives the tapped
    // FuturesBtn itself, so one function can serve several goods.
    ui::createButton({.norPic = "exchange_ui/wool_bg.png", .pos = kSize.center(), .parent = this},
                     onRelease([this, onTap = std::move(onTap)] { onTap(*this); }));
    selectedImg = addAt<Sprite>(kSize.center(), "exchange_ui/items_select.png");
    selectedImg->setVisible(false);
    addAt<Sprite>(kSize.center(), goodPicture(futureId)).setScale(kGoodFit);
    // The arrow and the number start hidden, and stay so until initMixedInfo gets a trend other
    // than 0.
    arrow_ = addAt<Sprite>(Vec2(kSize.width - 22, 24), "exchange_ui/up.png");
    arrow_->setVisible(false);
    trend_ = ui::createLabel({.txt = "--",
                              .size = 20,
                              .stroke = 1.5,
                              .anchor = Anchor::right,
                              .pos = {kSize.width - 34, 24},
                              .parent = this});
    trend_->setVisible(false);
}

void FuturesBtn::setSelected(bool selected) {
    selectedImg->setVisible(selected);
}

void FuturesBtn::initMixedInfo(int mixed) {
    arrow_->setVisible(mixed != 0);
    trend_->setVisible(mixed != 0);
    // At 0 the old picture and number stay in the hidden nodes; they are rewritten below before
    // they can be seen with a new trend.
    if (mixed == 0)
        return;
    arrow_->setPicture(mixed > 0 ? "exchange_ui/up.png" : "exchange_ui/down.png");
    // The number keeps its sign, so a trend of -3 shows a down arrow and "-3".
    trend_->setText(std::to_string(mixed));
    trend_->setColor(trendColor(mixed));
}

FuturesListItem::FuturesListItem(const FuturesInfo& data) {
    setSize(kSize);
    const double y = kSize.height / 2;
    const auto caption = [this, y](std::string_view key, double x) -> Label& {
        return ui::createLabel({.language = key,
                                .size = 20,
                                .color = COLOR::YELLOW,
                                .stroke = 1.5,
                                .anchor = Anchor::left,
                                .pos = {x, y},
                                .parent = this});
    };
    // Makes a value label with a placeholder "0"; init puts the real figure in.
    const auto value = [this, y](double x) {
        return Handle<Label>(ui::createLabel(
            {.txt = "0", .size = 20, .stroke = 1.5, .anchor = Anchor::left, .pos = {x, y}, .parent = this}));
    };
    mName = ui::createLabel({.txt = "", .size = 20, .stroke = 1.5, .pos = {50, y}, .parent = this});
    img_Icon = addAt<Sprite>(Vec2(130, y), goodPicture(1));
    // The row's own scale of 0.8 times the fit of 0.8 draws the picture at 0.64.
    img_Icon->setScale(0.8 * kGoodFit);
    caption("lchar_cheng_jiao_jia", 190);
    addAt<Sprite>(Vec2(270, y), kTicket).setScale(0.5);
    mDealPrice = value(288);
    caption("lchar_ping_jun_jia", 360);
    addAt<Sprite>(Vec2(420, y), kTicket).setScale(0.5);
    mAvePrice = value(438);
    tb_UpDownImg = addAt<TrendArrows>(Vec2(530, y), TrendArrows::Stack::Upward);
    caption("lchar_ku_cun_liang", 560);
    mStock = value(640);
    mNumCaption = caption("lchar_chi_cang_liang", 720);
    mNum = value(800);
    // This has to come last, because init writes through every handle set above. It uses the
    // default list type, so a new row shows holdings until init is called again with type 1.
    init(data);
}

// Can be called again with another good, since it rewrites the name, the picture and all the
// figures.
void FuturesListItem::init(const FuturesInfo& data, int listType) {
    mName->setText(data.name);
    img_Icon->setPicture(goodPicture(data.futureId));
    mDealPrice->setText(std::to_string(data.dealPrice));
    mAvePrice->setText(formatText("%.2f", data.avePrice));
    mAvePrice->setColor(trendColor(data.mixed));
    tb_UpDownImg->show(data.mixed);
    mStock->setText(std::to_string(data.stock));
    const ExchangeMainInfo& exchange = *player().ExchangeMainInfo;
    // The investment figure needs both list type 1 and a record for this good. Otherwise the
    // number and its caption both go back to the holdings, so the two always match.
    const bool invested = listType == 1 && exchange.investState.has(data.futureId);
    mNum->setText(std::to_string(invested ? exchange.investState[data.futureId].inNum : data.num));
    mNumCaption->setText(zq::text(invested ? "lchar_tou_zi_liang" : "lchar_chi_cang_liang"));
}

} // namespace qm
