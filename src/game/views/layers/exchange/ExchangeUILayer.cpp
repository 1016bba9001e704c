/*
 * Builds the backdrop, balance and buttons at once, but makes the two market panels only when
 * update_InfoLayer is first called. From then on the info and trading panels share one place, and
 * flipPanels swaps them together with their two toggle buttons. The chosen good is kept in
 * ExchangeLogic's selectedTag, not here, and a change of tab writes it before both panels are
 * filled again. The newspaper button merely sends a request; the message list appears when
 * show_MsgListLayer is called.
 */
#include "game/views/layers/exchange/ExchangeUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/exchange/ExchangeDuelLayer.h"
#include "game/views/layers/exchange/ExchangeInfoLayer.h"
#include "game/views/layers/exchange/dialog/InvestFinishLayer.h"
#include "game/views/layers/exchange/dialog/MsgListLayer.h"
#include "game/views/layers/exchange/item/GoodSummary.h"
#include "game/views/layers/exchange/item/TicketBalance.h"
#include "game/views/public/layer/LandAwardIntro.h"
#include "game/views/public/layer/ShortageDialogs.h"
#include "platform/engine/widgets/ScrollView.h"

namespace qm {
namespace {

constexpr Vec2 kPanels{24, 24};
constexpr Vec2 kBalance{808, 530};
constexpr Vec2 kToggle{808, 424};
constexpr Vec2 kNewspaper{760, 300};
constexpr Vec2 kRules{760, 160};
constexpr Vec2 kShop{870, 160};
constexpr double kTabsY = 470;
constexpr double kFirstTabX = 96;
constexpr double kTabStep = 148;
constexpr Size kRulesView{500, 300};
constexpr int kPopupZ = 30;

ExchangeLogic& exchangeLogic() {
    return logic<ExchangeLogic>();
}

} // namespace

ExchangeUILayer::ExchangeUILayer() : BaseLayer(kScreen) {
    returnFunction = [this] { fun_CloseToMainUiLayer(); };
    ui::addBackdrop(*this, "exchange_ui/transaction_bg.jpg");
    BtnLayer = add<Node>();
    // The layers stack by z-order: buttons at 10, the dialog host at 20 and the popups of this
    // screen at kPopupZ, 30. A new layer has to fit into this order, or it may cover a popup or
    // end up beneath the buttons.
    BtnLayer->setZOrder(10);
    DialogLayer = add<Node>();
    DialogLayer->setZOrder(20);
    addToggle();
    addButtons();
    update_FuturesStock();
}

void ExchangeUILayer::addToggle() {
    btn_ToDuel = ui::createButton({.norPic = "exchange_ui/merchandise_n.png",
                                   .selPic = "exchange_ui/merchandise_s.png",
                                   .pos = kToggle,
                                   .parent = BtnLayer.get()},
                                  onRelease([this] { flipPanels(); }));
    btn_ToInfo = ui::createButton({.norPic = "exchange_ui/transaction_btn_n.png",
                                   .selPic = "exchange_ui/transaction_btn_s.png",
                                   .font = {{.txt = zq::text("lchar_hou_tui"), .color = COLOR::WHITE, .stroke = 2}},
                                   .pos = kToggle,
                                   .parent = BtnLayer.get()},
                                  onRelease([this] { flipPanels(); }));
    // Both toggle buttons stand at the same point, so just one may be visible. The info panel is
    // the one shown first, which leaves btn_ToDuel in view.
    btn_ToInfo->setVisible(false);
}

void ExchangeUILayer::addButtons() {
    Node& buttons = *BtnLayer;
    ui::createButton({.norPic = "exchange_ui/newspaper.png", .pressZoom = true, .pos = kNewspaper, .parent = &buttons},
                     onRelease([] {
                         playEffect(Effect::NormalCommit);
                         exchangeLogic().send_MsgList();
                     }));
    ui::createLabel({.language = "lchar_shi_fou_da_tan_qing_bao",
                     .size = 22,
                     .color = COLOR::GREEN,
                     .stroke = 2,
                     .anchor = Anchor::left,
                     .pos = kNewspaper + Vec2(52, 0),
                     .parent = &buttons});
    ui::createButton(
        {.norPic = "exchange_ui/ruledescription.png", .pressZoom = true, .pos = kRules, .parent = &buttons},
        onRelease([this] { showRules(); }));
    ui::createButton(
        {.norPic = "exchange_ui/transaction_shop.png", .pressZoom = true, .pos = kShop, .parent = &buttons},
        onRelease([] {
            playEffect(Effect::NormalCommit);
            rootContainer().fun_Show("ExchangeShop");
        }));
}

void ExchangeUILayer::showRules() {
    LandAwardIntro& rules = add<LandAwardIntro>(RuleTexts{.title = "lchar_shuo_ming", .intro = "lchar_kong_ge"});
    rules.setZOrder(kPopupZ);
    rules.bg->setPicture("lottery_ui/a_bgs.png");
    // The view's position is its lower left corner: half its size back from the screen's centre,
    // then 30 lower to leave room for the title.
    ScrollView& view = rules.addAt<ScrollView>(
        kDesignSize.center() - Vec2(kRulesView.width / 2, kRulesView.height / 2 + 30), kRulesView);
    view.setBounce(true);
    Label& text = ui::createLabel({.language = "lchar_jiao_yi_suo_zhu_ye_shuo_ming_1",
                                   .size = 20,
                                   .color = COLOR::BLACK,
                                   .dimensions = {kRulesView.width, 0},
                                   .anchor = Anchor::bottomLeft,
                                   .parent = &view.content()});
    // The content is never lower than the view, so that a short text can still be placed against
    // the top.
    view.setContentSize({kRulesView.width, std::max(kRulesView.height, text.size().height)});
    // The label is anchored at its bottom left, so its y is the space left below it. A text 220
    // high in content of 300 sits at 80 and ends at the top edge; a text of 450 makes the content
    // 450 and sits at 0.
    text.setPositionY(view.content().size().height - text.size().height);
    view.jumpToTop();
}

void ExchangeUILayer::update_FuturesStock() {
    if (!lbl_FuturesStock)
        lbl_FuturesStock = BtnLayer->addAt<TicketBalance>(kBalance, TicketBalance::Plate::Dark);
    lbl_FuturesStock->update();
}

// The first call makes both panels and the tabs, and every call fills both panels again. The tabs
// have to come before init, because addTabs also resets the selected good to 1.
void ExchangeUILayer::update_InfoLayer() {
    if (!InfoLayer) {
        InfoLayer = addAt<ExchangeInfoLayer>(kPanels);
        DuelLayer = addAt<ExchangeDuelLayer>(kPanels);
        DuelLayer->setVisible(false);
        addTabs();
    }
    InfoLayer->init();
    DuelLayer->init();
}

// Does nothing before the panels exist. They are made together, so testing InfoLayer answers for
// DuelLayer as well.
void ExchangeUILayer::showFigures() {
    if (InfoLayer) {
        InfoLayer->showFigures();
        DuelLayer->showFigures();
    }
}

// Tags count from 1 and array places from 0. The tabs are 148 apart, so tag 1 is at x 96 and tag 3
// at 392. As children of the info panel they disappear with it when the trading panel is shown.
// tb_TrendBtn has four places, which kFuturesGoods must not exceed.
void ExchangeUILayer::addTabs() {
    for (int tag = 1; tag <= kFuturesGoods; ++tag) {
        Button& tab = ui::createButton({.norPic = "exchange_ui/antique_bg_n.png",
                                        .selPic = "exchange_ui/antique_bg_s.png",
                                        .disPic = "exchange_ui/antique_bg_s.png",
                                        .pos = {kFirstTabX + (tag - 1) * kTabStep, kTabsY},
                                        .parent = InfoLayer.get()},
                                       onRelease([this, tag] { selectTab(tag); }));
        tab.addAt<Sprite>(tab.size().center(), goodPicture(tag)).setScale(0.6);
        tb_TrendBtn[static_cast<std::size_t>(tag - 1)] = tab;
    }
    // The selected tab is the disabled one: it shows the selected picture and takes no second tap.
    // It must agree with selectedTag, from which selectTab finds the tab to enable again.
    tb_TrendBtn[0]->setEnabled(false);
    exchangeLogic().selectedTag = 1;
}

void ExchangeUILayer::selectTab(int tag) {
    playEffect(Effect::NormalCommit);
    // The old tab is found through selectedTag, so this has to run before the new tag is stored.
    // Going from tag 1 to tag 3 enables place 0 and disables place 2.
    tb_TrendBtn[static_cast<std::size_t>(exchangeLogic().selectedTag - 1)]->setEnabled(true);
    tb_TrendBtn[static_cast<std::size_t>(tag - 1)]->setEnabled(false);
    exchangeLogic().selectedTag = tag;
    InfoLayer->init();
    DuelLayer->init();
}

void ExchangeUILayer::flipPanels() {
    playEffect(Effect::NormalCommit);
    if (!InfoLayer)
        return;
    // True when the trading panel is about to be shown. All four visibilities follow from this one
    // value, read before anything changes, so panels and buttons cannot drift apart.
    const bool trading = InfoLayer->isVisible();
    InfoLayer->setVisible(!trading);
    DuelLayer->setVisible(trading);
    btn_ToDuel->setVisible(!trading);
    btn_ToInfo->setVisible(trading);
}

void ExchangeUILayer::show_GetNewInveset(const NetModule::tran::InvestmentsReply& matured,
                                         const std::vector<int>& goods) {
    add<InvestFinishLayer>(matured, goods).setZOrder(kPopupZ);
}

void ExchangeUILayer::show_MsgListLayer() {
    mMsgListLayer = add<MsgListLayer>();
    mMsgListLayer->setZOrder(kPopupZ);
}

// A reply that arrives while no message list is held is ignored.
void ExchangeUILayer::update_MsgListLayer() {
    if (mMsgListLayer)
        mMsgListLayer->update_Layer();
}

void ExchangeUILayer::show_NeedMoneyDialog() {
    ui::askForTopUp();
}

void ExchangeUILayer::show_NeedGoldDialog() {
    ui::askForGoldHand();
}

void ExchangeUILayer::fun_enter(int) {
    fun_onEnterActionWith();
    tutorial().show_newer({TutorialStep::Exchange});
}

void ExchangeUILayer::fun_exit(int) {
    // The info panel is closed before the exit action; it may not exist yet if the screen is left
    // before its first update.
    if (InfoLayer)
        InfoLayer->close_Layer();
    fun_onExitActionWith();
}

} // namespace qm
