/*
 * Builds the whole bar once, in the constructor, and afterwards only moves, refills and switches
 * its parts. The nodes hang in groups, so `arrange` slides the bar between its two layouts by
 * moving a few parents while their children keep their places. Figures flow one way, from the
 * player's records through `fun_Refresh` to the labels, and a timer first feeds regained energy
 * into those records. The build order matters: the chat parts hang on the bottom menu's node, and
 * the first refresh needs the labels, the VIP picture and the energy panel in place.
 */
#include "game/views/layers/menu/MenuUILayer.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/logic/ShopLogic.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/logic/MenuLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/menu/ChatPopLayer.h"
#include "game/views/layers/menu/EnergyPanel.h"
#include "game/views/layers/menu/NewMark.h"
#include "game/views/layers/menu/Recharge.h"
#include "game/views/layers/midas/MidasUILayer.h"
#include "game/views/layers/playerinfo/ChangeNameLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/native/ui/TipsScrollView.h"
#include "platform/native/ui/Toast.h"
#include "util/LocalTime.h"
#include "util/Random.h"
#include "util/Text.h"

#include <algorithm>
#include <utility>

namespace qm {

/// The places of the groups: the bottom menu's from the lower left corner, the others' from the upper left.
struct MenuUILayer::Layout {
    Vec2 menu;
    Vec2 header;
    Vec2 level;
    Vec2 balances;
    Vec2 corner;
    Vec2 back;
    /// How the level group turns when it spins on its way here.
    double spin;
};

// The header strip hangs by its lower left corner from the upper edge, so here it lies wholly
// above the area; the compact layout lowers it by 62, and that much shows. The back button trades
// places with the corner icons: its top edge is 100 above the area here and flush with it in the
// compact layout, where the icons' middles end 40 above the edge.
const MenuUILayer::Layout MenuUILayer::kFull{.menu{0, 0},
                                             .header{0, 0},
                                             .level{20, -169},
                                             .balances{160, -72},
                                             .corner{840, -72},
                                             .back{915, 100},
                                             .spin = -360};
const MenuUILayer::Layout MenuUILayer::kCompact{
    .menu{0, -110}, .header{0, -62}, .level{65, -45}, .balances{200, -72}, .corner{840, 0}, .back{915, 0}, .spin = 360};

namespace {

struct MenuEntry {
    std::string_view picture;
    std::string_view screen;
};

// The icons stand in this order, 100 apart, from x = 372 to 872. The two marks have fixed places
// beside the first and the third (372 + 28 and 572 + 28), so a new order here means moving them
// too.
constexpr MenuEntry kMenu[] = {
    {"top_ui/test_n.png", "TrainSystem"}, {"top_ui/bag_n.png", "Bag"},    {"top_ui/team_n.png", "TaskGoalChapter"},
    {"top_ui/friend_n.png", "Friend"},    {"top_ui/shop_n.png", "Store"}, {"top_ui/home_n.png", "Ranking"},
};
constexpr int kFriendsLevel = 6;

constexpr Vec2 kPortraitPlace{106, -68};
constexpr Vec2 kVipPlace{39, -31};
// In the level group.
constexpr Size kLevelGroup{172, 28};
constexpr Vec2 kLevelPlace{32, 14};
constexpr Vec2 kPlatePlace{98, 14};
constexpr Vec2 kNamePlace{108, 21};
constexpr Vec2 kExpPlace{108, 5};
constexpr double kNameWidth = 104;
// In the currency group.
constexpr Vec2 kEnergyPlace{148, 41};
constexpr Vec2 kCoinsPlace{344, 41};
constexpr Vec2 kMoneyPlace{540, 41};
constexpr Vec2 kIconOffset{-66, 0};
// The figures end here and grow to the left: energy's right edge is at 148 + 76 = 224, and at its
// full width it starts at 116.
constexpr Vec2 kFigureOffset{76, 0};
constexpr Vec2 kPanelOffset{0, -32};
constexpr double kFigureWidth = 108;
// In the corner group.
constexpr Vec2 kMessagesPlace{22, 40};
constexpr Vec2 kOptionsPlace{84, 40};
// In the bottom group.
constexpr Vec2 kMenuBoardPlace{640, 0};
constexpr Vec2 kFirstMenuPlace{372, 52};
constexpr Vec2 kMenuStep{100, 0};
constexpr Vec2 kTrainMarkPlace{400, 80};
constexpr Vec2 kTaskMarkPlace{600, 80};
constexpr Vec2 kTickerPlace{196, 38};
constexpr Vec2 kShinePlace{45, 42};

constexpr Vec2 kTipsPlace{230, 500};
constexpr Size kTipsSize{500, 60};
constexpr double kTipSeconds = 4;
constexpr double kTipLineHeight = 30;
// The clock reads whole seconds, so two ticks a second show each new one at most about half a
// second late; `fun_RefreshEnergy` drops the ticks that find the second unchanged.
constexpr double kEnergyTickSeconds = 0.5;
/// The portrait is gone this much before the rest has moved.
constexpr double kPortraitLead = 0.3;
constexpr int kSpinsInTen = 3;

Button& addButton(Node& parent, std::string_view picture, Vec2 place, std::function<void()> action) {
    return ui::createButton({.norPic = picture, .pos = place, .parent = &parent},
                            onRelease([action = std::move(action)] {
                                playEffect(Effect::FunctionButton);
                                action();
                            }));
}

// The callback keeps only a view of the name, so pass a literal or other text that outlives the
// button.
std::function<void()> opening(std::string_view screen) {
    return [screen] { rootContainer().fun_Show(screen); };
}

Label& addFigure(Node& parent, Vec2 place) {
    return ui::createLabel({.size = 18,
                            .fontName = FONT::TE_HEI,
                            .maxWidth = kFigureWidth,
                            .anchor = Anchor::right,
                            .pos = place + kFigureOffset,
                            .parent = &parent});
}

// The bar has no way back of its own: it runs the one that the current screen has set. Without a
// screen, or with none set, only the sound is heard.
void goBack() {
    playEffect(Effect::CloseButton);
    if (const Handle<BaseLayer>& screen = gameManager().CurrentLayer; screen && screen->returnFunction)
        screen->returnFunction();
}

void topUp() {
    logic<ShopLogic>().set_ParentNode("Main");
    showRecharge();
}

void chooseMenu(std::string_view screen) {
    playEffect(Effect::SelectMenu);
    if (screen == "Friend" && userInfo().level < kFriendsLevel)
        ui::pop::show(zq::text("system.friend.locked"));
    else
        rootContainer().fun_Show(screen);
}

// Any result but Ok drops `onOk`. It runs after the caller has returned, so it must not capture
// references to the caller's locals.
void ask(std::string_view text, std::function<void()> onOk) {
    DialogLayer::createOnScene().init(text, true, [onOk = std::move(onOk)](DialogLayer::Result result) {
        if (result == DialogLayer::Result::Ok)
            onOk();
    });
}

} // namespace

MenuUILayer::MenuUILayer() : energyClock_(nowSeconds(), userInfo().energyTime) {
    // What has slid off the design area must take no touches in the window's margins.
    Node& area = add<ClipNode>(kDesignSize);
    Node& head = area.addAt({0, kDesignSize.height});
    headBgSprite = ui::createSprite(
        {.pic = "top_ui/header_bg2.png", .anchor = Anchor::bottomLeft, .pos = kFull.header, .parent = &head});
    addPortrait(head);
    addVip(head);
    addLevel(head);
    addBalances(head);
    addCornerButtons(head);
    addBottomMenu(area);
    addChat();
    tipsScrollView = addAt<ui::TipsScrollView>(kTipsPlace, kTipsSize, kTipSeconds, kTipLineHeight);

    // Both remembered values are still absent, and absent differs from every number, so these
    // first calls load the portrait and the VIP picture even for a tag or level of 0.
    fun_RefreshPicOrNickName();
    fun_Refresh();
    schedulerEnergy = scheduler::scheduleGlobal(
        *this, [this](double) { fun_RefreshEnergy(); }, kEnergyTickSeconds);
}

void MenuUILayer::addPortrait(Node& head) {
    mPlayerPicLayer = head.addAt(kPortraitPlace);
    // Lets the fades, which run on this node alone, reach the picture and its frame.
    mPlayerPicLayer->setCascadeOpacity(true);
    const Size frame = mPlayerPicLayer->add<Sprite>("top_ui/userphoto_bg1.png").size();
    // Shifted by half the frame's size, the window is centred on the group's origin, as the frame
    // sprite is. The picture hangs from the window's top edge, and whatever reaches beyond the
    // frame is cut off.
    Node& window = mPlayerPicLayer->addAt<ClipNode>(Vec2() - frame.center(), frame);
    playerSprite =
        ui::createSprite({.anchor = Anchor::top, .pos = frame.at(Anchor::top), .scale = 0.6, .parent = &window});
    addButton(*mPlayerPicLayer, "top_ui/userphoto_bg2.png", {}, opening("PlayerInfo"));
}

void MenuUILayer::addVip(Node& head) {
    switchable_.emplace_back(addButton(head, "top_ui/vipicon_bg.png", kVipPlace, opening("vip")));
    vipSprite = ui::createSprite({.pos = kVipPlace, .scale = 0.55, .parent = &head});
    // The starting scale of 0.55 is passed only once; from then on the badge swings between 0.5
    // and 0.65, 1.5 seconds each way.
    vipSprite->run(act::forever(act::sequence({act::scaleTo(1.5, 0.5), act::scaleTo(1.5, 0.65)})));
}

void MenuUILayer::addLevel(Node& head) {
    Node& group = head.addAt(kFull.level, kLevelGroup);
    // As a pivot only, the anchor leaves the group placed by its lower left corner but turns it
    // about its middle, (86, 14). Otherwise the spin in `arrange` would swing it round the corner.
    group.setAnchor(Anchor::center);
    group.setAnchorIsPivotOnly(true);
    mLevelLayer = group;
    group.addAt<Sprite>(kPlatePlace, "top_ui/username_bg.png");
    barExp = ui::createLoadingBar({.pic = "top_ui/exp_in.png", .pos = kExpPlace, .parent = &group});
    group.addAt<Sprite>(kLevelPlace, "top_ui/level_bg.png");
    lblLevel = ui::createLabelBMFont({.font = "fonts/level_num.fnt", .pos = kLevelPlace, .parent = &group});
    lblNickname = ui::createLabel(
        {.size = 14, .fontName = FONT::TE_HEI, .maxWidth = kNameWidth, .pos = kNamePlace, .parent = &group});
}

void MenuUILayer::addBalances(Node& head) {
    Node& group = head.addAt(kFull.balances);
    mDataLayer = group;
    group.addAt<Sprite>(kCoinsPlace, "appassets/res/top_ui/header_bg.png");
    ui::createButton({.norPic = "top_ui/recoverbtn_n1.png", .pos = kEnergyPlace, .parent = &group},
                     onRelease([this] { mEnergyShowLayer->peek(); }));
    switchable_.emplace_back(
        addButton(group, "top_ui/bread1_icon.png", kEnergyPlace + kIconOffset, [this] { fun_BuyEnergy(); }));
    switchable_.emplace_back(addButton(group, "top_ui/coin1_icon.png", kCoinsPlace, [this] { show_midasUILayer(); }));
    switchable_.emplace_back(addButton(group, "top_ui/gold1_icon.png", kMoneyPlace, topUp));
    lblEnergyVal = addFigure(group, kEnergyPlace);
    // Names and pictures cross here: `user.gold` stands by the coin picture, and `user.money`,
    // which recharging adds to, by the gold one.
    lblGold = addFigure(group, kCoinsPlace);
    lblMoney = addFigure(group, kMoneyPlace);
    mEnergyShowLayer = group.addAt<EnergyPanel>(kEnergyPlace + kPanelOffset);
}

void MenuUILayer::addCornerButtons(Node& head) {
    mSettingLayer = head.addAt(kFull.corner);
    addButton(*mSettingLayer, "top_ui/msg_icon.png", kMessagesPlace, opening("messageMain"));
    addButton(*mSettingLayer, "top_ui/option_icon.png", kOptionsPlace, opening("Setting"));
    effect_NewMsg = mSettingLayer->addAt<NewMark>(kMessagesPlace);
    effect_NewMsg->setVisible(false);

    // A child of the head, not of the corner group, since the two move in opposite directions when
    // the layout changes.
    btnBack = ui::createButton({.norPic = "top_ui/backtomain_n.png",
                                .selPic = "top_ui/backtomain_s.png",
                                .anchor = Anchor::top,
                                .pos = kFull.back,
                                .parent = &head},
                               onRelease(goBack));
    switchable_.push_back(btnBack);
}

void MenuUILayer::addBottomMenu(Node& area) {
    mMenuLayer = area.addAt(kFull.menu);
    ui::createSprite({.pic = "top_ui/mainmenu_bg.png",
                      .anchor = Anchor::bottom,
                      .pos = kMenuBoardPlace,
                      .parent = mMenuLayer.get()});
    Vec2 place = kFirstMenuPlace;
    for (const MenuEntry& entry : kMenu) {
        ui::createButton({.norPic = entry.picture, .pressZoom = true, .pos = place, .parent = mMenuLayer.get()},
                         onRelease([screen = entry.screen] { chooseMenu(screen); }));
        place = place + kMenuStep;
    }
}

void MenuUILayer::addChat() {
    mChatPopLayer = mMenuLayer->addAt<ChatPopLayer>(kTickerPlace, [this] { show_ChatShine(); });
    chatBtn = addButton(*mMenuLayer, "top_ui/notice_n.png", {}, [this] {
        // `show_ChatShine` starts nothing while `main_chat` is there, so the old shine has to go
        // before a new one can light.
        removeNode(main_chat);
        rootContainer().fun_Show("ChatRoom");
    });
    chatBtn->setAnchor(Anchor::bottomLeft);
}

void MenuUILayer::fun_RefreshPicOrNickName() {
    const UserInfo& user = userInfo();
    // The exchange hands out the old tag as it stores the new one, so the picture loads only on a
    // change: 3 after 3 does nothing, 4 after 3 loads 4.png.
    if (std::exchange(mPicVal, user.picTag) != user.picTag)
        playerSprite->setPicture(formatText("cards/player/%d.png", user.picTag));
    lblNickname->setText(user.nickname);
}

void MenuUILayer::fun_Refresh() {
    const UserInfo& user = userInfo();
    barExp->setPercent(percentOf(static_cast<double>(user.exp), static_cast<double>(user.PlayerLevel->expNeed)));
    lblLevel->setText(user.level);
    if (std::exchange(mVip, user.vipLevel) != user.vipLevel)
        vipSprite->setPicture(formatText("vip_ui/s_vip_%d.png", user.vipLevel));
    lblEnergyVal->setText(formatText("%d/%d", user.energy, user.energyLimit));
    lblGold->setText(toformatNum(user.gold));
    lblMoney->setText(toformatNum(user.money));
    mEnergyShowLayer->refresh(energyClock_);
}

void MenuUILayer::fun_RefreshEnergy() {
    const std::int64_t now = nowSeconds();
    if (now == energyClock_.reading())
        return;
    // Energy may stand above the limit; room is then 0, not negative, so nothing is taken away.
    // With 58 of 60 and 5 points due, 2 are added.
    const int room = std::max(0, userInfo().energyLimit - userInfo().energy);
    // The clock advances even when there is no room, and the points that don't fit are dropped. If
    // it were skipped at the limit, that time would still be waiting to be counted later.
    player().fun_AddEnergy(std::min(energyClock_.advanceTo(now), room));
    fun_Refresh();
}

// The clock is rebuilt on its old reading, not on the present second, so the time since then is
// still counted. `fun_RefreshEnergy` returns early within the same second, hence the separate
// refresh after it.
void MenuUILayer::fun_RefreshEnergy1() {
    energyClock_ = {energyClock_.reading(), userInfo().energyTime};
    fun_RefreshEnergy();
    fun_Refresh();
}

void MenuUILayer::fun_StopScheduler() {
    scheduler::unscheduleGlobal(schedulerEnergy);
    mChatPopLayer->stop();
}

void MenuUILayer::enterAction(double seconds) {
    // This comes first because it stops the portrait's actions: a hide still pending from
    // `exitAction` would otherwise take the portrait away again. If that hide has already run, the
    // fade needs the node made visible.
    arrange(kFull, seconds);
    mPlayerPicLayer->setVisible(true);
    mPlayerPicLayer->run(act::fadeIn(seconds));
    fun_RefreshHasMsg(player().hasNewMail());
}

// `seconds` must be at least 0.3, or the fade would get a negative length. With 0.5 the portrait
// fades for 0.2, waits 0.3 and is hidden just as the groups arrive.
void MenuUILayer::exitAction(double seconds) {
    arrange(kCompact, seconds);
    mPlayerPicLayer->run(
        act::sequence({act::fadeOut(seconds - kPortraitLead), act::delay(kPortraitLead), act::hide()}));
}

/// A change of layout may overtake the last one, so what is left of that is stopped first.
void MenuUILayer::arrange(const Layout& layout, double seconds) {
    const auto move = [seconds](Node& group, Vec2 place) {
        group.stopAllActions();
        group.run(act::moveTo(seconds, place));
    };
    move(*mMenuLayer, layout.menu);
    move(*headBgSprite, layout.header);
    move(*mLevelLayer, layout.level);
    move(*mDataLayer, layout.balances);
    move(*mSettingLayer, layout.corner);
    move(*btnBack, layout.back);
    mPlayerPicLayer->stopAllActions();
    // A spin cut short leaves the group tilted, and a full turn from there would end at the same
    // tilt, so it is set upright first. The new spin has to start after `move`, which stops all of
    // the group's actions.
    mLevelLayer->setRotation(0);
    if (random(9) < kSpinsInTen)
        mLevelLayer->run(act::rotateBy(seconds, layout.spin));
}

// The allowance is checked before the money. With an allowance of 3, the third purchase (`made` is
// 2) can still be offered and the fourth can't. Money equal to the price is enough.
void MenuUILayer::fun_BuyEnergy() {
    const UserInfo& user = userInfo();
    const int made = user.energyResetNum;
    if (made >= user.dailyEnergyPurchases())
        return add<VipBuyConfirmLayer>().initLayer(VipAllowance::Energy, showRecharge);
    const int price = gameManager().CfgData.buyEnergy.after(made);
    if (user.money < price)
        return ask(ui::textOf("bug.energy.enough"), showRecharge);
    // Count and price are captured by value, so the report matches what the dialog said even if
    // the records change while it is open. With `made` at 2 the item is bug.energy.3.
    ask(ui::textOf("bug.energy", price, made), [made, price] {
        VemoraAnalyse::fun_Instance().purchase(formatText("bug.energy.%d", made + 1), price);
        MenuLogic::fun_buyEnergy();
    });
}

void MenuUILayer::show_midasUILayer(std::function<void()> onClose) {
    removeNode(mMidasUILayer);
    mMidasUILayer = add<MidasUILayer>(std::move(onClose));
}

void MenuUILayer::fun_ShowChangeName() {
    // The bar stands on the design area itself, so the popup and its veil cover it as on any screen.
    if (!changeNameLayer_) {
        // Made once and kept: `update_NicknameBack` only hides it, so the next call shows the same
        // popup again.
        changeNameLayer_ =
            add<ChangeNameLayer>([](const std::string& name) { logic<MenuLogic>().fun_btn_commit_Name(name, 1); });
    }
    changeNameLayer_->Show();
}

void MenuUILayer::update_NicknameBack() {
    if (changeNameLayer_)
        changeNameLayer_->Hide();
}

// Switches five buttons: VIP, energy, coins, money and back. The bottom menu, the corner icons and
// the button that opens the energy panel are not in the list and stay as they are.
void MenuUILayer::setBtnTouched(bool enabled) {
    for (const Handle<Button>& button : switchable_)
        button->setTouchEnabled(enabled);
}

void MenuUILayer::pushTips(std::string tip) {
    tipsScrollView->pushTip(std::move(tip));
}

void MenuUILayer::pushChat(const ChatMessage& message) {
    mChatPopLayer->pushChat(message.name + ":", message.content);
}

void MenuUILayer::show_ChatShine() {
    if (main_chat)
        return;
    SpriteFramesManager::fun_Instance().fun_AsyncParseSpriteFramesFile({"movie/main_ui/", "main_chat"},
                                                                       Keep::Permanent);
    main_chat =
        display::startAnimationNoScale(*chatBtn, {.prefix = "chat", .count = 8, .loop = true, .pos = kShinePlace});
}

void MenuUILayer::show_TaskIcon(bool shown) {
    showMark(img_TaskIcon, kTaskMarkPlace, shown);
}

void MenuUILayer::show_TransIcon(bool shown) {
    showMark(img_TransIcon, kTrainMarkPlace, shown);
}

// Works on the caller's own handle, so a mark made here is kept in the member and reused. Hiding
// one that was never shown creates nothing.
void MenuUILayer::showMark(Handle<Node>& mark, Vec2 place, bool shown) {
    if (!mark && shown) {
        mark = mMenuLayer->addAt<Sprite>(place, "top_ui/msg_new.png");
        const Action hop = act::jumpBy(0.5, {}, 10);
        const Action swell = act::scaleBy(0.5, 1.2);
        // Both loops last 3.5 seconds and so stay in step: four hops of 0.5 and a slow one of 1.5,
        // against four scalings of 0.5 and a rest of 1.5. Change one and the other must follow.
        // Each swell is undone by its reverse, so the mark doesn't grow from round to round.
        mark->run(act::forever(act::sequence({act::repeat(hop, 4), act::jumpBy(1.5, {}, 10)})));
        mark->run(act::forever(act::sequence({swell, swell.reversed(), swell, swell.reversed(), act::delay(1.5)})));
    }
    if (mark)
        mark->setVisible(shown);
}

} // namespace qm
