/*
 * Lets the player buy, sell or invest in the good selected on the exchange, one row for each kind
 * of order. The constructor draws what stays, and init must follow to load the good and, the first
 * time, to make the boxes and buttons. Typing goes through edited, which keeps the row's count;
 * the end of the entry goes through updateTotal, which shows what the count comes to. A row's
 * button leads to confirm, which freezes the order's values and sends them through ExchangeLogic
 * once the player agrees.
 */
#include "game/views/layers/exchange/ExchangeDuelLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/exchange/ExchangeUILayer.h"
#include "game/views/layers/exchange/item/GoodSummary.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "platform/native/ui/Toast.h"
#include "util/Text.h"

namespace qm {
namespace {

constexpr Vec2 kIcon{110, 420};
constexpr Vec2 kSummary{228, 330};
constexpr double kBuyRow = 296, kSellRow = 212, kInvestRow = 96;
constexpr double kInvestPriceLine = 146;
// The first lies midway between the buy row and the sell row, at (296 + 212) / 2 = 254; the second
// parts the sell row from the investment's price line.
constexpr double kDividers[] = {254, 174};
constexpr Size kBox{110, 40};
constexpr char kTicket[] = "common/goldcertificates.png";
constexpr char kMoney[] = "common/gold.png";

struct OrderLook {
    std::string_view button;
    std::string_view first;
    std::string_view second;
};

// Indexed by the value of Order, so the entries have to stay in the order of that enum: purchase,
// sale, investment.
constexpr OrderLook kLooks[] = {
    {"lchar_wei_tuo_mai_ru", "lchar_wei_tuo_mai_ru", "lchar_xu_yao_hua_fei"},
    {"lchar_wei_tuo_mai_chu", "lchar_wei_tuo_mai_chu", "lchar_ke_yi_huo_de"},
    // The investment's confirmation begins as a purchase's does.
    {"lchar_tou_zi", "lchar_wei_tuo_mai_ru", "lchar_xu_yao_hua_fei"},
};

const OrderLook& lookOf(ExchangeDuelLayer::Order order) {
    return kLooks[static_cast<std::size_t>(order)];
}

// What one unit costs in an investment, paid in money; the other two orders are reckoned in
// tickets at the deal price.
Amount preMoney() {
    return gameManager().CfgData.tranInvestPreMoney;
}

Label& caption(Node& parent, std::string_view key, Vec2 pos) {
    return ui::createLabel({.txt = zq::text(key),
                            .size = 22,
                            .color = COLOR::FONT1,
                            .anchor = Anchor::left,
                            .pos = pos,
                            .parent = &parent});
}

} // namespace

// Turns what was typed into a text the box may show. Whatever reads as 0 or less becomes "0", and
// a number within the limit comes back exactly as typed, so edited has no need to rewrite the box.
std::string ExchangeDuelLayer::clampedText(std::string_view text) {
    const Amount number = toint(text);
    if (number <= 0)
        return "0";
    return number > kMostExchangeUnits ? std::to_string(kMostExchangeUnits - 1) : std::string(text);
}

ExchangeDuelLayer::ExchangeDuelLayer() {
    setSize(kSize);
    addAt<ImageView>(kSize.center(), "exchange_ui/panel_bg.png");
    // The first good's picture fills the place until init sets that of the selected good.
    img_Icon = addAt<Sprite>(kIcon, goodPicture(1));
    summary_ = addAt<GoodSummary>(kSummary);
    for (const double y : kDividers)
        addAt<Sprite>(Vec2(kSize.width / 2, y), "exchange_ui/lines.png").setScaleX(1.4);
    addRow(Order::Buy, kBuyRow);
    addRow(Order::Sell, kSellRow);
    addRow(Order::Invest, kInvestRow);
    addInvestPrice(kInvestPriceLine);
}

void ExchangeDuelLayer::addRow(Order order, double y) {
    caption(*this, "lchar_shu_liang_kong_ge", {28, y});
    caption(*this, "lchar_zong_jia", {230, y});
    const bool invest = order == Order::Invest;
    addAt<Sprite>(Vec2(300, y), invest ? kMoney : kTicket).setScale(0.6);
    row(order).total = ui::createLabel(
        {.txt = "0", .size = 22, .color = COLOR::FONT2, .anchor = Anchor::left, .pos = {318, y}, .parent = this});
    if (invest) {
        caption(*this, "lchar_yu_ji_shou_yi", {230, y - 34});
        addAt<Sprite>(Vec2(340, y - 34), kTicket).setScale(0.6);
        row(order).expected = ui::createLabel({.txt = "0",
                                               .size = 22,
                                               .color = COLOR::FONT2,
                                               .anchor = Anchor::left,
                                               .pos = {358, y - 34},
                                               .parent = this});
    }
}

void ExchangeDuelLayer::addInvestPrice(double y) {
    Label& buy =
        ui::createLabel({.txt = ui::textOf("exchange.invest.buy"), .size = 20, .color = COLOR::FONT1, .parent = this});
    img_1_invest = add<Sprite>(goodPicture(1));
    img_1_invest->setScale(0.4);
    Label& costs = ui::createLabel(
        {.txt = ui::textOf("exchange.invest.costs"), .size = 20, .color = COLOR::FONT1, .parent = this});
    Sprite& money = add<Sprite>(kMoney);
    money.setScale(0.8);
    Label& price = ui::createLabel({.txt = preMoney(), .size = 20, .color = COLOR::FONT2, .parent = this});
    // The nodes stand in the order in which the line reads: the good's picture between the two
    // texts, then the money and the price. They are centred as one group before they get their
    // common height.
    const std::vector<Node*> line{&buy, img_1_invest.get(), &costs, &money, &price};
    ui::adjustCenterX(line, kSize.width / 2, 0);
    for (Node* node : line)
        node->setPositionY(y);
}

// Loads the selected good and sets the three rows back to 0. Without a mode the earlier pType
// stays, and if the selected good is not found, the panel keeps what it showed.
void ExchangeDuelLayer::init(std::optional<int> mode) {
    if (mode)
        pType = mode;
    const FuturesInfo* good = player().ExchangeMainInfo->good(logic<ExchangeLogic>().selectedTag);
    if (!good)
        return;
    mFutureId = good->futureId;
    mDealPrice = good->dealPrice;
    img_Icon->setPicture(goodPicture(mFutureId));
    img_1_invest->setPicture(goodPicture(mFutureId));
    showFigures();
    // The boxes and buttons are made once, at the first good that is found, and are used again
    // after that. This has to come before the loop below, which writes to the boxes.
    if (!built_) {
        initEdit();
        initBtn();
        built_ = true;
    }
    for (Row& each : rows_) {
        each.box->setText("0");
        // Reset along with the texts, since confirm goes by the count and not by what the box
        // shows.
        each.count = 0;
        each.total->setText("0");
        if (each.expected)
            each.expected->setText("0");
    }
}

// Looks the good up again by mFutureId, so the summary can be renewed without emptying what the
// player has typed. A pType that was never set compares as unequal to 1.
void ExchangeDuelLayer::showFigures() {
    if (const FuturesInfo* good = player().ExchangeMainInfo->good(mFutureId))
        summary_->show(*good, pType == 1);
}

void ExchangeDuelLayer::initEdit() {
    for (const auto& [order, y] :
         {std::pair{Order::Buy, kBuyRow}, {Order::Sell, kSellRow}, {Order::Invest, kInvestRow}}) {
        EditBox& box = ui::createEditBox({.size = kBox,
                                          .pic = "combat_ui/timer_bg.png",
                                          .length = 54,
                                          .content = {.fontsize = 22, .fontcolor = COLOR::WHITE, .txt = "0"},
                                          .anchor = Anchor::left,
                                          .pos = {96, y},
                                          .parent = this});
        box.setText("0");
        // Attached after the first text is set, so that setting it cannot reach the handler. A
        // change updates the count at once; the totals follow when the entry is finished.
        box.onEvent = [this, order](EditEvent event) {
            if (event == EditEvent::Began)
                playEffect(Effect::NormalCommit);
            else if (event == EditEvent::Changed)
                edited(order);
            else if (event == EditEvent::Return)
                updateTotal(order);
        };
        row(order).box = box;
    }
}

void ExchangeDuelLayer::initBtn() {
    for (const auto& [order, y] :
         {std::pair{Order::Buy, kBuyRow}, {Order::Sell, kSellRow}, {Order::Invest, kInvestRow}}) {
        ui::createButton(
            {.stem = "exchange_ui/transaction",
             .font = {{.txt = zq::text(lookOf(order).button), .size = 22, .color = COLOR::WHITE, .stroke = 2}},
             .pos = {540, y},
             .parent = this},
            onRelease([this, order] { confirm(order); }));
    }
}

void ExchangeDuelLayer::edited(Order order) {
    // Setting the box's text here must not start another round of this.
    if (editing_)
        return;
    editing_ = true;
    Row& edited = row(order);
    const std::string text = clampedText(edited.box->text());
    // The box is written only when the text had to be corrected, which leaves the player's typing
    // alone otherwise.
    if (text != edited.box->text())
        edited.box->setText(text);
    edited.count = toint(text);
    editing_ = false;
}

Amount ExchangeDuelLayer::unitPrice(Order order) const {
    return order == Order::Invest ? preMoney() : mDealPrice;
}

// With a count of 5, a deal price of 40 and an investment price of 30, a purchase or sale shows
// 200, and an investment shows a cost of 150 with an expected return of 200.
void ExchangeDuelLayer::updateTotal(Order order) {
    Row& changed = row(order);
    changed.total->setText(std::to_string(changed.count * unitPrice(order)));
    if (changed.expected)
        changed.expected->setText(std::to_string(changed.count * mDealPrice));
}

// Checks the count, fixes the order's values and shows them in a dialog; nothing is sent until the
// player confirms. A count of 0, as after init, gets a message instead.
void ExchangeDuelLayer::confirm(Order order) {
    playEffect(Effect::NormalCommit);
    const Amount count = row(order).count;
    if (count <= 0)
        return ui::pop::show(zq::text("lchar_qing_shu_ru_shu_liang"));
    // The dialog is added to the exchange screen's own dialog layer, so without that screen there
    // is nowhere to ask, and the order is dropped.
    auto* screen = dynamic_cast<ExchangeUILayer*>(logic<ExchangeLogic>().layer.get());
    if (!screen)
        return;
    // What goes out is what the confirmation shows, whatever a market reply changes meanwhile.
    const int futureId = logic<ExchangeLogic>().selectedTag;
    const Amount price = mDealPrice;
    // Captures copies and not the panel, so the order no longer depends on the boxes. An
    // investment goes out without a price.
    const auto send = [order, futureId, price, count] {
        ExchangeLogic& exchange = logic<ExchangeLogic>();
        if (order == Order::Buy)
            exchange.send_Buy(futureId, price, count);
        else if (order == Order::Sell)
            exchange.send_Sell(futureId, price, count);
        else
            exchange.send_Invest(futureId, count);
    };
    // The dialog's own message is left empty, because the lines mix text with pictures and are
    // added to it by hand below.
    CommonConfirmLayer& dialog =
        screen->DialogLayer->add<CommonConfirmLayer>().init("", send, {.type = ConfirmType::OkCancel});
    const bool invest = order == Order::Invest;
    // Centres the nodes as one group and then sets them to a common height; used for the line with
    // the units and the line with the total.
    const auto line = [&](std::vector<Node*> nodes, double y) {
        ui::adjustCenterX(nodes);
        for (Node* node : nodes)
            node->setPositionY(y);
    };
    Label& first =
        ui::createLabel({.language = lookOf(order).first, .size = 24, .color = COLOR::FONT1, .parent = &dialog});
    Sprite& good = dialog.add<Sprite>(goodPicture(futureId));
    good.setScale(0.6);
    Label& units = ui::createLabel({.txt = count, .size = 24, .color = COLOR::FONT2, .parent = &dialog});
    line({&first, &good, &units}, 400);
    Label& second =
        ui::createLabel({.language = lookOf(order).second, .size = 24, .color = COLOR::FONT1, .parent = &dialog});
    Sprite& unit = dialog.add<Sprite>(invest ? kMoney : kTicket);
    unit.setScale(0.8);
    // The same product that updateTotal shows, from the values fixed above: 3 units at a price of
    // 20 read as 60.
    Label& total = ui::createLabel(
        {.txt = count * (invest ? preMoney() : price), .size = 24, .color = COLOR::FONT2, .parent = &dialog});
    line({&second, &unit, &total}, 340);
    ui::createLabel(
        {.language = "lchar_shi_fou_ji_xu", .size = 24, .color = COLOR::FONT1, .pos = {480, 280}, .parent = &dialog});
}

} // namespace qm
