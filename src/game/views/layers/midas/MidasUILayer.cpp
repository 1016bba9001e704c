/*
 * Runs the window in which the player pays money for coins, once or in a run. A button first
 * checks the uses left and the money against the player's MidasMainInfo, then sends a request
 * through MenuLogic. update_Layer brings the outcome in: it redraws the figures and plays the
 * results one after another, with the two use buttons disabled meanwhile. A failed check opens a
 * dialog that can lead to the recharge pages.
 */
#include "game/views/layers/midas/MidasUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/home/MidasMainInfo.h"
#include "game/logic/MenuLogic.h"
#include "game/views/layers/menu/Recharge.h"
#include "game/views/layers/midas/ContinuousDialogLayer.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "platform/engine/widgets/ListView.h"
#include "platform/native/ui/Toast.h"

#include <utility>

namespace qm {
namespace {

constexpr Vec2 kPanelPlace{480, 362};
constexpr int kVeilOpacity = 100;
constexpr Vec2 kClosePlace{742, 550};
constexpr Vec2 kHandPlace{316, 456};
constexpr Vec2 kPlatePlace{556, 482};
constexpr Size kPlate{320, 52};
constexpr Vec2 kPitchPlace{556, 424};
constexpr Vec2 kPricePlace{480, 322};
// From x 200 and 560 wide, the area is centred on 480 like the panel. Its height of 155 holds at
// most three whole rows of 45; the others are reached by scrolling.
constexpr Rect kResultArea{{200, -8}, {560, 155}};
constexpr Size kResultRow{560, 45};
constexpr double kResultStep = 0.3;
constexpr double kResultLinger = 0.8;
constexpr int kGreatCrit = 10;

// Factors up to 9 use the first font, and 10 and above the second.
BitmapLabel& addCritLabel(Node& parent, int factor, double scale = 1) {
    return ui::createLabelBMFont(
        {.font = factor < kGreatCrit ? "appassets/fonts/crit_num1.fnt" : "appassets/fonts/crit_num2.fnt",
         .txt = ui::textOf("midas.crit", factor),
         .scale = scale,
         .parent = &parent});
}

/// A node that pops up in the middle and rises.
Node& addRising(Node& parent, double height) {
    Node& node = parent.addAt(kDesignSize.center());
    // Lets the fade of vanishAfter, which runs on this node, reach the labels that the callers put
    // in it.
    node.setCascadeOpacity(true);
    node.setScale(1.5);
    node.run(act::sequence({act::scaleTo(0.1, 1), act::moveBy(0.7, {0, height})}));
    return node;
}

// Runs beside the rise of addRising, which takes 0.1 + 0.7 = 0.8 seconds. After a wait of 0.8 the
// node fades once it has risen and is gone at 1.3; after 0.3 it is gone at 0.8, just as the rise
// ends.
Action vanishAfter(double seconds) {
    return act::sequence({act::delay(seconds), act::fadeOut(0.5), act::remove()});
}

} // namespace

MidasUILayer::MidasUILayer(std::function<void()> onClose)
    : WindowDialog({.place = kPanelPlace, .veil = kVeilOpacity, .closing = Closing::PressBeside, .sound = false},
                   [this] { close(); }),
      onClose_(std::move(onClose)) {
    addPanel();
    addPriceRow();
    addButtons();
    results_ = addAt<ListView>(kResultArea.origin(), kResultArea.size());
    results_->setBounce(true);
    // The results of an earlier use are not played here.
    showAllowance();
}

void MidasUILayer::addPanel() {
    ui::createSprite({.pic = "main_ui/handyellow.png", .pos = kHandPlace, .scale = 0.8, .parent = this});
    ui::createNineSlice({.pic = "train_ui/herostats_bg5.png", .size = kPlate, .pos = kPlatePlace, .parent = this});
    allowance_ = ui::createRichText({.pos = kPlatePlace, .parent = this});
    ui::createRichText(
        {.txt = zq::text("midas.pitch"), .color = COLOR::FONT1, .size = 18, .pos = kPitchPlace, .parent = this});
}

void MidasUILayer::addPriceRow() {
    addAt<Sprite>(kPricePlace, "main_ui/convert_coin_bg.png");
    priceRow_ = addAt(kPricePlace);
    priceRow_->add<Sprite>("common/gold.png");
    price_ = ui::createLabelBMFont({.font = "fonts/item_num_1.fnt", .parent = priceRow_.get()});
    priceRow_->add<Sprite>("main_ui/e_arrow.png");
    priceRow_->add<Sprite>("common/coin.png");
    coins_ = ui::createLabelBMFont({.font = "fonts/item_num_1.fnt", .parent = priceRow_.get()});
}

void MidasUILayer::addButtons() {
    ui::createButton({.norPic = "common/a_windowclose_n.png",
                      .selPic = "common/a_windowclose_s.png",
                      .pos = kClosePlace,
                      .parent = this},
                     onRelease([this] { close(); }));
    useButton_ = ui::addWindowButton(*this, ui::textOf("lchar_shi_yong"), kPanelPlace + ui::WindowPlace::leftButton,
                                     onRelease([this] { useOnce(); }));
    runButton_ = ui::addWindowButton(*this, ui::textOf("lchar_lian_xu_shi_yong"),
                                     kPanelPlace + ui::WindowPlace::rightButton, onRelease([this] { offerRun(); }));
}

void MidasUILayer::close() {
    playEffect(Effect::CloseButton);
    // The owner is told before the layer removes itself, because onClose_ belongs to the layer.
    // The way to the recharge pages calls close_Layer directly, so neither the sound nor onClose_
    // comes with it.
    if (onClose_)
        onClose_();
    close_Layer();
}

void MidasUILayer::update_Layer() {
    showAllowance();
    // Without results only the figures change, as playResults then returns at once.
    playResults(player().MidasMainInfo->takeResults());
}

void MidasUILayer::showAllowance() {
    const MidasMainInfo& info = *player().MidasMainInfo;
    const std::string title =
        ui::textOf("midas.allowance", ui::textOf("lchar_dian_jin_shou"), info.canUseNum, info.maxNum);
    allowance_->setElements(ui::createRichTextItems(title, COLOR::WHITE, 22, 1));
    price_->setText(info.costMoney);
    coins_->setText(info.getGold);
    // New numbers change the width of the row, so it has to be centred again after both texts are
    // set.
    ui::adjustCenterX(priceRow_->children(), 0);
}

// More than a query: when it gives false it has already shown a text and opened the VIP offer, so
// callers just stop.
bool MidasUILayer::hasUsesLeft() {
    if (player().MidasMainInfo->canUseNum > 0)
        return true;
    ui::pop::show(zq::text("lchar_dian_jin_shou_ci_shu_bu_zu"));
    parent()->add<VipBuyConfirmLayer>().initLayer(VipAllowance::GoldHand, leavingToRecharge());
    return false;
}

bool MidasUILayer::canPay(Amount price) {
    // Money equal to the price is enough.
    if (price <= userInfo().money)
        return true;
    parent()->add<CommonConfirmLayer>().init(zq::text("bug.energy.enough"), leavingToRecharge(),
                                             {.type = ConfirmType::OkCancel});
    return false;
}

std::function<void()> MidasUILayer::leavingToRecharge() {
    // The dialogs that hold this callback are children of the parent, not of this window, and can
    // outlast it; hence the guard around the captured pointer.
    return whileAlive([this] {
        showRecharge();
        close_Layer();
    });
}

void MidasUILayer::useOnce() {
    playEffect(Effect::NormalCommit);
    // Uses are checked before money, and a failure stops there, so one tap opens at most one
    // dialog.
    if (hasUsesLeft() && canPay(player().MidasMainInfo->costMoney))
        MenuLogic::send_GoldHand_GetGold(GoldHandUse::Once);
}

void MidasUILayer::offerRun() {
    playEffect(Effect::NormalCommit);
    if (!hasUsesLeft())
        return;
    // This dialog is a child of the window and goes with it, so its callback can hold the plain
    // pointer.
    add<ContinuousDialogLayer>(kPanelPlace, [this](ContinuousDialogLayer& dialog) {
        // Uses are checked again because they may have changed while the dialog stood open, and
        // the price of the run is checked only now. If either fails, the dialog stays open.
        if (hasUsesLeft() && canPay(player().MidasMainInfo->costContinuousMoney)) {
            MenuLogic::send_GoldHand_GetGold(GoldHandUse::Continuous);
            dialog.close_Layer();
        }
    });
}

void MidasUILayer::playResults(const std::vector<GoldHandResult>& results) {
    if (results.empty())
        return;
    // Comes after the test for an empty list, because only the last step of the sequence enables
    // the buttons again.
    setButtonsEnabled(false);
    std::vector<Action> steps;
    for (const GoldHandResult& result : results) {
        // A factor of 1 is an ordinary result and gets no crit. A higher one is shown 0.3 seconds
        // ahead of its gain. For two results, the second with factor 3, the first gain and that
        // crit come at 0.3, the second gain at 0.6, and the buttons return at 0.6 + 0.8 = 1.4.
        if (result.crit > 1)
            steps.push_back(act::call([this, result] { showCrit(result.crit); }));
        steps.push_back(act::delay(kResultStep));
        // Each step keeps its own copy of the result, since the caller's list may be gone by the
        // time the step runs.
        steps.push_back(act::call([this, result] {
            showGain(result);
            addResultRow(result);
        }));
    }
    steps.push_back(act::delay(kResultLinger));
    steps.push_back(act::call([this] { setButtonsEnabled(true); }));
    run(act::sequence(std::move(steps)));
}

void MidasUILayer::showCrit(int factor) {
    Node& crit = addRising(*this, 140);
    addCritLabel(crit, factor);
    crit.run(vanishAfter(0.8));
}

void MidasUILayer::showGain(const GoldHandResult& result) {
    Node& gain = addRising(*this, 150);
    ui::createLabelBMFont(
        {.font = "fonts/getgold_num.fnt", .txt = ui::textOf("midas.got", result.gold), .scale = 0.8, .parent = &gain});
    if (result.crit > 1)
        addCritLabel(gain, result.crit, 0.6);
    ui::adjustCenterX(gain.children(), 0);
    gain.run(vanishAfter(0.3));
}

void MidasUILayer::addResultRow(const GoldHandResult& result) {
    // New rows go in at the top, so the latest result comes first and the jump to the top below
    // brings it into view.
    Node& row = results_->insertItem(0, kResultRow);
    ui::createSprite({.pic = "login/start_btn_bg.png", .pos = kResultRow.center(), .scale = 0.6, .parent = &row});
    Node& line = row.addAt(kResultRow.center());
    ui::createRichText({.txt = ui::textOf("midas.result", result.money, result.gold), .size = 18, .parent = &line});
    if (result.crit > 1)
        addCritLabel(line, result.crit, 0.5);
    // The crit label is optional, so the line is centred only after its parts are settled.
    ui::adjustCenterX(line.children(), 0);
    results_->refreshView();
    results_->jumpToTop();
}

// Covers the two use buttons only; the window can still be closed while results play.
void MidasUILayer::setButtonsEnabled(bool enabled) {
    useButton_->setEnabled(enabled);
    runButton_->setEnabled(enabled);
}

} // namespace qm
