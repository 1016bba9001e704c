/*
 * Builds the recruit screen, where tabs choose one of three slot machines and the buy buttons
 * start a spin. The constructor makes the parts from back to front, then switchTo fits them to the
 * chosen machine, kept in logic_.LotteryCardType, which the price and free-spin checks read. A buy
 * passes through check_Fee, the request, the reels and updata_SlotStop, which opens the result
 * layer; a refused request ends in abandonSpin instead. Two clocks, polled twice a second, decide
 * when a single spin may be free.
 */
#include "game/views/layers/lottery/LotteryMainUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/lottery/LotteryResultLayer.h"
#include "game/views/layers/lottery/LotteryRules.h"
#include "game/views/layers/lottery/SlotMachineLayer.h"
#include "game/views/layers/store/GoodsIcon.h"
#include "game/views/layers/store/StoreScreen.h"
#include "game/views/public/item/PriceItem.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/ShortageDialogs.h"
#include "platform/engine/nodes/Shapes.h"
#include "rules/SpinRules.h"
#include "util/LocalTime.h"
#include "util/Numbers.h"

#include <utility>

namespace qm {
namespace {

constexpr Vec2 kBodyMiddle{480, 290};
constexpr Vec2 kTitlePlace{480, 540};
constexpr Rect kWindow{280, 182, 400, 320};
// Reel 1 stands in the middle of the 400 wide window, reel 2 to its left and reel 3 to its right,
// so a single spin runs in the centre.
constexpr Numbered<double, kReels> kReelX{{200, 67, 333}};
constexpr double kReelStagger = 0.25;

// The order must follow the numeric values of Machine, since addTabs casts a tab's number straight
// to one.
constexpr Numbered<const char*, 3> kTabKeys{{"friend.point", "gold.point", "lchar_hun_xia"}};
constexpr Vec2 kFirstTab{808, 456};
constexpr double kTabStep = -84;
constexpr double kTabSinks = 7;
constexpr int kIdleTabOpacity = 90;
constexpr Vec2 kRulesPlace{816, 192};

constexpr double kBuyOneX = 364;
constexpr double kBuyNineX = 596;
constexpr double kFreeLabelY = 150;
constexpr double kButtonY = 104;
constexpr double kPriceY = 52;
constexpr Size kPriceFrame{50, 36};

constexpr Vec2 kSoulBoxHidden{320, 268};
constexpr Vec2 kSoulBoxShown{160, 268};
// One height for each hero, so soulList may hold four at most.
constexpr Numbered<double, 4> kSoulCardY{{144, 12, -72, -156}};
constexpr Vec2 kSoulTipOffset{320, 40};

PriceType currencyOf(Machine machine) {
    return machine == Machine::Gold ? PriceType::Coins : PriceType::Money;
}

// Gold prices come from the gold column, the others from the money column. The soul machine has a
// single row, so the type makes no difference to its price.
Amount BuyCost(Machine machine, SpinType type) {
    const auto& prices = staticData().TigerParamData;
    const bool one = type == SpinType::One;
    if (machine == Machine::Gold)
        return prices.orBlank(static_cast<int>(one ? TigerPrice::GoldOne : TigerPrice::GoldNine)).gold;
    const TigerPrice row = machine == Machine::Soul ? TigerPrice::Soul
                           : one                    ? TigerPrice::MoneyOne
                                                    : TigerPrice::MoneyNine;
    return prices.orBlank(static_cast<int>(row)).money;
}

PriceParams priceTag() {
    return {.lblType = PriceParams::Lettering::Plain,
            .lblColor = COLOR::FONT4,
            .bgImgPath = "train_ui/property_bg.png",
            .bgPreferredSize = kPriceFrame};
}

// A lock outlasts this screen unless something sends true again, which is why fun_exit does so
// too.
void setBarTouched(bool enabled) {
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::SetMenuTouch, enabled);
}

} // namespace

// soulBox_ is added before the machine so that it can hide behind it. decorations_ must exist
// before updata_SoulBox, which hands it to the cards for their tips, and switchTo needs all the
// parts built.
LotteryMainUILayer::LotteryMainUILayer() : BaseTitleBodyLayer(kScreen), logic_(logic<LotteryLogic>()) {
    returnTo("Store", [this] { goBack(); });
    logic_.LotteryCardType = Machine::Gold;

    ui::addBackdrop(*this, StoreScreen::kBackdrop);
    soulBox_ = addAt(kSoulBoxHidden);
    addReels();
    addTabs();
    addMachine();
    addOffers();
    decorations_ = add();
    decorations_->addAt<Sprite>(kTitlePlace + Vec2(-248, -8), "lottery_ui/helmetleft.png");
    decorations_->addAt<Sprite>(kTitlePlace + Vec2(248, -8), "lottery_ui/helmetright.png");

    updata_SoulBox();
    switchTo(Machine::Gold);
    scheduler::scheduleGlobal(
        *this, [this](double) { refresh_Time(); }, 0.5);
}

void LotteryMainUILayer::fun_enter(int) {
    fun_onEnterActionWith();
    tutorial().show_newer({TutorialStep::LotteryReels, TutorialStep::FreeSpins, TutorialStep::ScriptedSpin});
}

// Leaving in mid-spin may come before the result or a refusal has unlocked the bar, so it is
// unlocked here in any case.
void LotteryMainUILayer::fun_exit(int) {
    setBarTouched(true);
    fun_onExitActionWith();
}

void LotteryMainUILayer::goBack() {
    if (tutorial().indexId == TutorialStep::FirstBattle) {
        tutorial().show_newerEnd({TutorialStep::ScriptedSpin});
        return fun_CloseToMainUiLayer();
    }
    playEffect(Effect::CloseButton);
    rootContainer().fun_Show(returnType);
}

// The reels are children of a clip node, so what passes beyond the window is cut off, and their
// places count from its corner: x 200 there is 480 on the screen.
void LotteryMainUILayer::addReels() {
    auto& window = addAt<ClipNode>(kWindow.origin(), kWindow.size());
    for (int reel = 1; reel <= kReels; ++reel) {
        const Vec2 place(kReelX[reel], kWindow.height / 2);
        item[reel] = window.addAt<SlotMachineLayer>(place, reel);
        reelMarks_[reel] =
            window.addAt<Sprite>(place, reel == 1 ? "lottery_ui/runnermark2.png" : "lottery_ui/runnermark1.png");
    }
}

void LotteryMainUILayer::addTabs() {
    for (int number = 1; number <= tabs_.size(); ++number) {
        const Vec2 place = kFirstTab + Vec2(0, (number - 1) * kTabStep);
        const auto onTouch = [this, number, place](Node& tab, TouchPhase phase) {
            const bool down = phase == TouchPhase::Began || phase == TouchPhase::Moved;
            // The height is set from the tab's own place, not lowered step by step, so repeated
            // Moved phases cannot sink it further.
            tab.setPositionY(down ? place.y - kTabSinks : place.y);
            if (phase == TouchPhase::Ended)
                switchTo(static_cast<Machine>(number));
        };
        tabs_[number] = ui::createButton(
            {.norPic = "lottery_ui/interfacebtn_n.png",
             .font =
                 {{.txt = zq::text(kTabKeys[number]), .size = 24, .color = COLOR::WHITE, .pos = {8, 2}, .stroke = 2}},
             .pos = place,
             .parent = this},
            onTouch);
    }
    rulesButton_ = addAt<ButtonLayer>(kRulesPlace, "ladder_ui/challenge_n.png", [this] { add<LotteryRules>(); });
    rulesButton_->initLabel(
        {.txt = zq::text("lottery.rule"), .size = 22, .fontName = FONT::TE_HEI, .color = COLOR::FONT4, .pos = {16, 2}});
    rulesButton_->addAt<Sprite>({-28, 2}, "playerinfo_ui/edit_icon.png");
}

void LotteryMainUILayer::addMachine() {
    addAt<ImageView>(kBodyMiddle, "lottery_ui/s_machine_bg1.png").setTouchEnabled(true);

    auto& glint = addAt<ClipNode>(kWindow.origin(), kWindow.size()).add<Sprite>("lottery_ui/glassmark.png");
    // The glint starts just outside the left edge and ends just outside the right one. If it is
    // 100 wide, its centre goes from -50 to 450, then jumps back unseen and waits.
    const Vec2 start(-glint.size().width / 2, kWindow.height / 2);
    const Vec2 way(kWindow.width + glint.size().width, 0);
    glint.setPosition(start);
    glint.run(act::forever(act::sequence({act::moveBy(0.5, way), act::place(start), act::delay(5)})));

    addAt<Sprite>(kWindow.center(), "lottery_ui/s_machine_bg.png");
    title_ = ui::createLabel(
        {.size = 24, .fontName = FONT::TE_HEI, .color = COLOR::FONT7, .pos = kTitlePlace, .parent = this});
    for (FreeClock* clock : {&goldClock_, &moneyClock_})
        clock->label = ui::createLabel({.size = 18, .stroke = 2, .pos = {kBuyOneX, kFreeLabelY}, .parent = this});
}

void LotteryMainUILayer::addOffers() {
    buyOne_ = addOffer("lchar_gou_mai_yi_ge", kBuyOneX, SpinType::One);
    buyNine_ = addOffer("lchar_gou_mai_jiu_ge", kBuyNineX, SpinType::Nine);
    // The soul machine's only offer counts as a Nine, which makes buy run all the reels and keeps
    // isFree from granting it.
    buySoul_ = addOffer("lchar_gou_mai_yi_ge", kBodyMiddle.x, SpinType::Nine);
    buyNine_.button->addAt<Sprite>({76, 26}, "lottery_ui/discounts.png");

    PriceParams free = priceTag();
    free.price = zq::text("sea.hire.free");
    free.lblColor = COLOR::GREEN2;
    freeTag_ = buyOne_.group->addAt<PriceItem>(buyOne_.price->position(), free);
}

// The spin type is bound to the button here, while the machine is read only when buy runs, so one
// button serves both the gold and the money machine.
LotteryMainUILayer::Offer LotteryMainUILayer::addOffer(std::string_view captionKey, double x, SpinType type) {
    Node& group = add();
    auto& button = group.addAt<ButtonLayer>({x, kButtonY}, "ladder_ui/windowbtn_n.png", [this, type] { buy(type); });
    button.initLabel({.language = captionKey, .size = 24, .fontName = FONT::TE_HEI, .stroke = 2, .pos = {0, 2}});
    return {group, button, group.addAt<PriceItem>({x, kPriceY}, priceTag())};
}

// The box is emptied first, so a repeated call replaces the cards instead of stacking new ones on
// them.
void LotteryMainUILayer::updata_SoulBox() {
    soulBox_->removeAllChildren();
    soulBox_->add<Sprite>("lottery_ui/s_machine_bg2.png");
    int place = 0;
    for (const CardRow* hero : tigerMainInfo().soulList) {
        const double y = kSoulCardY[++place];
        IconNode& card = addGoodsIcon(*soulBox_, GoodsLook::of(NodeType::Card, hero->sysId), {0, y});
        card.title = hero->name;
        card.intro = hero->background;
        card.enabled_ShowIntro(*decorations_, kSoulTipOffset);
        // Only the first two heroes get a caption, 54 above the card's centre: at 198 and 66.
        if (place <= 2) {
            ui::createLabel({.txt = zq::text(place == 1 ? "lottery.hero.week" : "lottery.hero.day"),
                             .color = COLOR::FONT7,
                             .pos = {0, y + 54},
                             .parent = soulBox_.get()});
        }
    }
}

// The machine is stored first because updata_CostFee, at the end, reads it back through isFree.
void LotteryMainUILayer::switchTo(Machine machine) {
    logic_.LotteryCardType = machine;
    for (int number = 1; number <= tabs_.size(); ++number) {
        const bool selected = number == static_cast<int>(machine);
        tabs_[number]->setPictures(selected ? "lottery_ui/interfacebtn_s.png" : "lottery_ui/interfacebtn_n.png");
        tabs_[number]->lbl->setOpacity(selected ? 255 : kIdleTabOpacity);
    }
    const bool soul = machine == Machine::Soul;
    // A slide still under way is dropped, so quick changes of tab don't leave two moves pulling at
    // the box.
    soulBox_->stopAllActions();
    soulBox_->run(act::moveTo(0.1, soul ? kSoulBoxShown : kSoulBoxHidden));
    buyOne_.group->setVisible(!soul);
    buyNine_.group->setVisible(!soul);
    buySoul_.group->setVisible(soul);
    goldClock_.label->setVisible(machine == Machine::Gold);
    moneyClock_.label->setVisible(machine == Machine::Money);
    title_->setText(zq::text(formatText("lchar_gou_mai_jing_yan_shu%d", machine)));

    for (const Handle<PriceItem>& tag : {buyOne_.price, buyNine_.price, buySoul_.price, freeTag_})
        tag->setPriceType(currencyOf(machine));
    buyOne_.price->setString(BuyCost(machine, SpinType::One));
    (soul ? buySoul_ : buyNine_).price->setString(BuyCost(machine, SpinType::Nine));
    updata_CostFee();
}

// The gold machine needs both a stopped clock and free spins left, the money machine only a
// stopped clock. For the soul machine the answer follows the money clock, but the single offer is
// hidden then.
bool LotteryMainUILayer::isFree(SpinType type) const {
    if (type != SpinType::One)
        return false;
    if (logic_.LotteryCardType == Machine::Gold)
        return !goldClock_.running && logic_.machineOnShow().freeNum != 0;
    return !moneyClock_.running;
}

void LotteryMainUILayer::updata_CostFee() {
    freeTag_->setVisible(isFree(SpinType::One));
    buyOne_.price->setVisible(!isFree(SpinType::One));
}

// Both clocks are marked as running before the refresh, because tick skips a stopped one. A clock
// whose time is already over is stopped again by tick.
void LotteryMainUILayer::update_FreeTime() {
    goldClock_.running = moneyClock_.running = true;
    updata_CostFee();
    refresh_Time();
}

void LotteryMainUILayer::refresh_Time() {
    if (tick(Machine::Gold) || tick(Machine::Money))
        updata_CostFee();
}

// Returns true only on the pass that stops the clock, so the price tags are not redone twice a
// second. With 90 seconds left it writes the time and returns false; at 0 or below it writes the
// free count and returns true.
bool LotteryMainUILayer::tick(Machine machine) {
    const bool coins = machine == Machine::Gold;
    FreeClock& clock = coins ? goldClock_ : moneyClock_;
    const TigerInfo& record = tigerMainInfo().of(machine);
    const std::int64_t now = nowSeconds();
    if (!clock.running || !tigerMainInfo().of(machine).readClock(now))
        return false;

    const auto remaining = static_cast<double>(record.freeTime - now);
    clock.running = remaining > 0;
    if (clock.running)
        clock.label->setText(
            ui::textOf("lottery.free.after", LocalTime::parse_SecToTime(remaining, coins ? 1 : 3).value_or("")));
    else if (coins)
        clock.label->setText(ui::textOf("lottery.free.count", record.freeNum.value_or(0), kFreeGoldSpins));
    else
        clock.label->setText(ui::textOf("lottery.free.count", 1, 1));
    return !clock.running;
}

// The reels start without waiting for the answer. The controls are locked so that no second spin
// or change of machine comes in between, since updata_SlotStop takes the prizes of the machine on
// show.
void LotteryMainUILayer::buy(SpinType type) {
    if (!check_Fee(type))
        return;
    const Machine machine = logic_.LotteryCardType;
    const SentRequest spin = machine == Machine::Gold    ? logic_.send_Gold(type)
                             : machine == Machine::Money ? logic_.send_Money(type)
                                                         : logic_.send_Soul();
    spin.onRefused(*this, [this] { abandonSpin(); });
    run_Slot(type == SpinType::One ? 1 : kReels);
    enableControls(false);
    setBarTouched(false);
}

// Compares only and takes nothing. A balance equal to the price is enough: 100 coins pass for a
// price of 100. A free spin passes whatever the balance.
bool LotteryMainUILayer::check_Fee(SpinType type) {
    const bool coins = logic_.LotteryCardType == Machine::Gold;
    if (isFree(type) || (coins ? userInfo().gold : userInfo().money) >= BuyCost(logic_.LotteryCardType, type))
        return true;
    coins ? show_NeedGoldDialog() : show_NeedMoneyDialog();
    return false;
}

void LotteryMainUILayer::show_NeedGoldDialog() {
    ui::offerGoldHand(*this);
}

void LotteryMainUILayer::show_NeedMoneyDialog() {
    ui::offerTopUp(*this);
}

// The callback goes to the last reel alone, so that the spin ends once. Three reels are passed
// 0.25, 0.5 and 0.75; in a single spin reel 1 is also the last.
void LotteryMainUILayer::run_Slot(int reelCount) {
    for (const Handle<Node>& mark : reelMarks_)
        mark->setVisible(reelCount == 1);
    for (int reel = 1; reel < reelCount; ++reel)
        item[reel]->run_Slot(reel * kReelStagger, {});
    item[reelCount]->run_Slot(reelCount * kReelStagger, [this] { updata_SlotStop(); });
}

// The screen's own controls return at once, as the result layer's veil keeps touches from them;
// the bar waits until the prizes have been shown.
void LotteryMainUILayer::updata_SlotStop() {
    playEffect(Effect::WinSlotMachine);
    add<LotteryResultLayer>(logic_.machineOnShow().randomList, [] { setBarTouched(true); });
    enableControls(true);
}

// All the reels are halted, including those a single spin never started, so the kind of spin
// refused need not be known.
void LotteryMainUILayer::abandonSpin() {
    for (const Handle<SlotMachineLayer>& reel : item)
        reel->halt();
    enableControls(true);
    setBarTouched(true);
}

void LotteryMainUILayer::enableControls(bool enabled) {
    for (const Handle<ButtonLayer>& button : {buyOne_.button, buyNine_.button, buySoul_.button, rulesButton_})
        button->setTouchEnabled(enabled);
    for (const Handle<Button>& tab : tabs_)
        tab->setTouchEnabled(enabled);
}

} // namespace qm
