/*
 * Lays out a column for each good with its price, a box for the number of shares, the income they
 * promise and an invest button. Typing goes through changed, which holds the number within what
 * the player's money allows; invest reads the box, tests the cost and opens a confirmation, which
 * sends the order. update_Layer and finish_Invest work on selected_, so the confirmation selects
 * its good before it sends. The list of running investments is made on demand, and leaving the
 * screen closes it.
 */
#include "game/views/layers/exchange/ExchangeInvestmentLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/nethandle/ExchangeNetHandle.h"
#include "game/views/layers/exchange/InvestmentListLayer.h"
#include "game/views/layers/exchange/item/FuturesBtn.h"
#include "game/views/layers/exchange/item/GoodSummary.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "platform/engine/Action.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

// The sister stands on the quay at the left, as tall as in the shop; the goods stand to her right.
constexpr double kFirstColumn = 410, kColumnStep = 140;
constexpr double kButtonsY = 450;
constexpr double kPriceY = 370, kIncomeY = 330, kSharesY = 290, kInvestY = 236;
constexpr Vec2 kSister{160, 224};
constexpr double kSisterScale = 0.8;
/// Narrower than the trading buttons, to leave a gap between the columns.
constexpr Size kInvestButton{126, 52};
constexpr Vec2 kDetails{920, 120};
constexpr Vec2 kList{280, 16};
// Among the children of one parent, the notice of matured investments and the flying picture lie
// above a confirmation, and that lies above the list.
constexpr int kConfirmZ = 15, kMaturedZ = 20, kListZ = 5;
constexpr double kFlight = 0.3;
// As long as the sparkle's animation takes: 5 pictures at 0.05 seconds each.
constexpr double kSparkle = 0.25;
/// What the income line promises for each share while the player types.
constexpr Amount kIncomePerShare = 10;

const ExchangeMainInfo& exchange() {
    return *player().ExchangeMainInfo;
}

// Good 1 stands at 410 and good 4 at 410 + 3 * 140 = 830.
double columnX(int futureId) {
    return kFirstColumn + (futureId - 1) * kColumnStep;
}

// A good that the records lack counts as 0, so that its label still has a number to show.
Amount priceOf(int futureId) {
    const FuturesInfo* good = exchange().good(futureId);
    return good ? good->dealPrice : 0;
}

// What one share costs, the same for every good and apart from the good's own price; it is read
// from the configuration at each use.
Amount preMoney() {
    return gameManager().CfgData.tranInvestPreMoney;
}

} // namespace

ExchangeInvestmentLayer::ExchangeInvestmentLayer() : BaseLayer(kScreen) {
    returnTo("Exchange");
    ui::addBackdrop(*this, "exchange_ui/transaction_bg.jpg");
    addAt<Sprite>(kSister, "store_ui/sister.png").setScale(kSisterScale);
    for (int id = 1; id <= kFuturesGoods; ++id)
        addColumn(id);
    buttons_[0]->setSelected(true);
    btn_Details = ui::createButton({.stem = "common/btn/a_normalbtn",
                                    .font = {{.txt = zq::text("lchar_ming_xi"), .color = COLOR::WHITE, .stroke = 2}},
                                    .pos = kDetails,
                                    .parent = this},
                                   onRelease([this] { toggleDetails(); }));
    btn_Details->setRotation(-90);
}

void ExchangeInvestmentLayer::addColumn(int futureId) {
    const double x = columnX(futureId);
    FuturesBtn& button =
        addAt<FuturesBtn>(Vec2(x, kButtonsY) - Vec2(FuturesBtn::kSize.width / 2, FuturesBtn::kSize.height / 2),
                          futureId, [this](FuturesBtn& chosen) {
                              // The sound belongs to the touch, so select itself plays none when
                              // the confirmation calls it.
                              playEffect(Effect::NormalCommit);
                              select(chosen.futureId());
                          });
    buttons_[static_cast<std::size_t>(futureId - 1)] = button;
    const auto caption = [&](std::string_view key, double y) {
        ui::createLabel({.language = key,
                         .size = 20,
                         .color = COLOR::YELLOW,
                         .stroke = 1.5,
                         .anchor = Anchor::right,
                         .pos = {x - 6, y},
                         .parent = this});
    };
    Column& figures = column(futureId);
    caption("lchar_jia_ge", kPriceY);
    figures.price = ui::createLabel({.txt = priceOf(futureId),
                                     .size = 20,
                                     .stroke = 1.5,
                                     .anchor = Anchor::left,
                                     .pos = {x + 4, kPriceY},
                                     .parent = this});
    caption("lchar_shou_yi", kIncomeY);
    figures.income = ui::createLabel(
        {.txt = 0, .size = 20, .stroke = 1.5, .anchor = Anchor::left, .pos = {x + 4, kIncomeY}, .parent = this});
    caption("lchar_fen_shu", kSharesY);
    figures.box = ui::createEditBox({.size = {80, 32},
                                     .pic = "combat_ui/timer_bg.png",
                                     .length = 54,
                                     .content = {.fontsize = 12, .fontcolor = COLOR::WHITE, .txt = "0"},
                                     .anchor = Anchor::left,
                                     .pos = {x + 4, kSharesY},
                                     .parent = this});
    figures.box->setText("0");
    // The number is checked at each change and not only when editing ends, so the box and the
    // income line keep to the limit while the player types.
    figures.box->onEvent = [this, futureId](EditEvent event) {
        if (event == EditEvent::Began)
            playEffect(Effect::NormalCommit);
        else if (event == EditEvent::Changed)
            changed(futureId);
    };
    ui::createButton({.stem = "exchange_ui/transaction",
                      .font = {{.txt = zq::text("lchar_tou_zi"), .size = 22, .color = COLOR::WHITE, .stroke = 2}},
                      .size = kInvestButton,
                      .pos = {x, kInvestY},
                      .parent = this},
                     onRelease([this, futureId] { invest(futureId); }));
}

void ExchangeInvestmentLayer::changed(int futureId) {
    Column& figures = column(futureId);
    // As many shares as the premium money pays for, at the configured price of one.
    const Amount most = preMoney() > 0 ? userInfo().money / preMoney() : 0;
    // With money of 3000 and 1000 for a share the most is 3, so a typed 7 becomes 3 in the box and
    // the income line shows 3 * 10 = 30.
    const Amount value = std::clamp<Amount>(toint(figures.box->text()), 0, most);
    // Kept for update_Layer, which works out its income line from this number.
    figures.num = value;
    figures.box->setText(std::to_string(value));
    figures.income->setText(std::to_string(value * kIncomePerShare));
}

void ExchangeInvestmentLayer::invest(int futureId) {
    playEffect(Effect::NormalCommit);
    // Read from the box and not from the kept number, so the order is for what the player sees
    // there; a box that a refresh has put back to 0 counts as no order.
    const Amount shares = toint(column(futureId).box->text());
    if (shares <= 0)
        return ui::pop::show(zq::text("exchange.invest.none"));
    // The money may have changed since the number was typed, so the cost is tested again here. A
    // cost equal to the money passes: 3 shares at 1000 need 3000 and no more.
    const Amount cost = shares * preMoney();
    if (userInfo().money < cost)
        return ui::pop::show(zq::text("exchange.invest.gold_lack"));
    // The popup goes to the layer that the logic holds, or to this screen when it holds none. The
    // cast gives both branches one type, and the z-order set below counts among that host's
    // children.
    Node& host = logic<ExchangeLogic>().layer ? *logic<ExchangeLogic>().layer : static_cast<Node&>(*this);
    CommonConfirmLayer& confirm =
        host.add<CommonConfirmLayer>().init("",
                                            [this, futureId, shares] {
                                                // The good is selected first, because update_Layer
                                                // and finish_Invest work on the selected one. The
                                                // good and the shares were copied when the popup
                                                // opened, so typing after that changes neither the
                                                // order nor makes it differ from the cost shown.
                                                select(futureId);
                                                logic<ExchangeLogic>().send_Invest(futureId, shares);
                                            },
                                            {.type = ConfirmType::OkCancel, .maskClose = true});
    confirm.setZOrder(kConfirmZ);
    // The question is put together from separate nodes, so that the cost can stand in red next to
    // the coin's picture. Their order here is the order of the sentence.
    std::vector<Node*> line{
        &ui::createLabel(
            {.txt = zq::text("exchange.invest.ask"), .size = 24, .color = COLOR::FONT1, .parent = &confirm}),
        &ui::createSprite({.pic = "common/gold.png", .parent = &confirm}),
        &ui::createLabel({.txt = cost, .size = 24, .color = {255, 0, 0}, .parent = &confirm}),
        &ui::createLabel(
            {.txt = zq::text("exchange.invest.ask_end"), .size = 24, .color = COLOR::FONT1, .parent = &confirm})};
    // The places across come from adjustCenterX; only the common height is set by hand.
    ui::adjustCenterX(line);
    for (Node* node : line)
        node->setPositionY(360);
}

void ExchangeInvestmentLayer::select(int futureId) {
    // This number picks the column for later refreshes and must lie in 1 to 4. The marks on the
    // buttons are set in the same call, so that the two agree.
    selected_ = futureId;
    for (const Handle<FuturesBtn>& button : buttons_)
        button->setSelected(button->futureId() == futureId);
}

void ExchangeInvestmentLayer::update_Layer() {
    Column& figures = column(selected_);
    figures.price->setText(std::to_string(priceOf(selected_)));
    // Here the income is the good's price times the kept shares, unlike the fixed 10 for each
    // share while typing: a price of 50 and 3 shares give 150.
    figures.income->setText(std::to_string(priceOf(selected_) * figures.num));
    figures.box->setText("0");
}

void ExchangeInvestmentLayer::toggleDetails() {
    playEffect(Effect::NormalCommit);
    // The handle tells whether the list is open. It has to be empty once the list has closed, or
    // the next touch would close again instead of opening.
    if (listLayer) {
        listLayer->close_Layer();
        btn_Details->lbl->setText(zq::text("lchar_ming_xi"));
        return;
    }
    // No good is passed, so the list is not told which one is selected here.
    listLayer = addAt<InvestmentListLayer>(kList);
    listLayer->setZOrder(kListZ);
    btn_Details->lbl->setText(zq::text("lchar_yin_cang"));
}

void ExchangeInvestmentLayer::show_GetNewInveset(const NetModule::tran::InvestmentsReply& matured,
                                                 const std::vector<int>& goods) {
    // The handler is empty: the popup only tells of the matured investments, and this code sends
    // nothing when it is confirmed.
    CommonConfirmLayer& popup =
        add<CommonConfirmLayer>().init("", {}, {.maskClose = true, .btnOkText = zq::text("lchar_ling_qu")});
    popup.setZOrder(kMaturedZ);
    ui::createLabel({.language = "lchar_tou_zi_wan_cheng",
                     .size = 30,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = {480, 440},
                     .parent = &popup});
    std::vector<Node*> boxes;
    // Each entry gets a box with the good's picture and, near its foot, the reply's number for
    // that good. A good named twice would get two boxes.
    for (const int good : goods) {
        Node& box = popup.add<Node>();
        box.setSize({110, 110});
        box.addAt<Sprite>(Vec2(55, 55), "bag_ui/samplebox_bg.jpg");
        box.addAt<Sprite>(Vec2(55, 62), goodPicture(good)).setScale(0.6);
        ui::createLabelBMFont(
            {.font = "fonts/itemsale_num.fnt", .txt = matured.finishNum(good), .pos = {55, 18}, .parent = &box});
        boxes.push_back(&box);
    }
    ui::adjustCenterX(boxes);
    for (Node* box : boxes)
        box->setPositionY(280);
}

void ExchangeInvestmentLayer::finish_Invest() {
    ui::pop::show(zq::text("exchange.invest.done"));
    column(selected_).income->setText("0");
    // A button's position is its corner, so half its size is added to start from its middle, the
    // reverse of what addColumn takes off.
    Sprite& flyer =
        addAt<Sprite>(buttons_[static_cast<std::size_t>(selected_ - 1)]->position() + FuturesBtn::kSize.center(),
                      goodPicture(selected_));
    flyer.setZOrder(kMaturedZ);
    const Vec2 from = flyer.position();
    const Vec2 to = btn_Details->position();
    // Used for both control points: halfway across and 120 above the higher end, which makes the
    // flight an arch. From good 1 at (410, 450) to the details button at (920, 120) it is (665,
    // 570).
    const Vec2 bend = {(from.x + to.x) / 2, std::max(from.y, to.y) + 120};
    // The flight and the shrinking run together for 0.3 seconds, then the sparkle starts, and the
    // picture removes itself last. The sparkle is started on the screen and not on the picture, so
    // that it can outlast it; its target is copied, since this method has long returned by then.
    flyer.run(act::sequence(
        {act::parallel({act::easeIn(act::bezierTo(kFlight, bend, bend, to), 1.5), act::scaleTo(kFlight, 0.7)}),
         act::call([this, to] {
             playEffect(Effect::CommitRoulette);
             if (Sprite* sparkle = display::startAnimation(
                     *this,
                     {.folder = "movie/combat_other/", .prefix = "skill_full", .count = 5, .delay = 0.05, .pos = to}))
                 sparkle->run(act::sequence({act::delay(kSparkle), act::remove()}));
         }),
         act::remove()}));
}

void ExchangeInvestmentLayer::fun_exit(int) {
    // The list is closed through its own method before the exit action starts. The button's
    // caption is left as it is, since the screen is going.
    if (listLayer)
        listLayer->close_Layer();
    fun_onExitActionWith();
}

} // namespace qm
