/*
 * Runs the encounter screen from a shake to the replay of its fight. A shake or a tap on the hand
 * reaches fun_btn_Start, which sends the request; update_ShakeFindBack then opens the find dialog,
 * and update_ShakeFindResultBack passes the result to it and starts the fight. shakeFlag_ ties
 * these steps together: a request clears it, and the ways out of a search set it again, or later
 * shakes would go unheard. The arrows, the list and the bag change the battle in view through
 * showBattle. The fragment hero may be known before its slot exists, so both sides call
 * showFragment.
 */
#include "game/views/layers/encounter/EncounterUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/logic/EncounterLogic.h"
#include "game/logic/MenuLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/encounter/EncounterInfoLayer.h"
#include "game/views/layers/encounter/EncounterReward.h"
#include "game/views/layers/encounter/FindDialogLayer.h"
#include "game/views/layers/encounter/TeamLineup.h"
#include "game/views/layers/encounter/fragSelect/FragSelectLayer.h"
#include "game/views/layers/menu/MenuUILayer.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "game/views/public/layer/ZoomListLayer.h"
#include "game/views/public/node/CardSprite.h"
#include "platform/engine/Accelerometer.h"
#include "platform/native/ui/Toast.h"
#include "rules/tables/CardRows.h"

namespace qm {
namespace {

// The events that addBattleList listens for begin with this name, and fun_exit removes the
// listeners by it, so they have to change together.
constexpr char kListName[] = "encounter";
constexpr Vec2 kListPlace{35, 30};
constexpr Size kBattleSize{330, 590};
/// The frame and a battle's contents keep to the lower part of the list, which the heads-up bar leaves in view.
constexpr Size kBattleInView{330, 540};
// Two more than there are battles: fun_onScrollItemCreate leaves items 3 and 4 empty, and
// fun_onScrollItemSelect sends the list back from them to a battle.
constexpr int kListItems = 4;
/// The places that the list is asked to bring into view: the battle above the one shown, and the one below.
constexpr int kSlotAbove = 0;
constexpr int kSlotBelow = 2;

constexpr Vec2 kUpArrow{392, 400};
constexpr Vec2 kDownArrow{392, 188};
constexpr Vec2 kInfoPanel{680, 390};
constexpr Vec2 kTeamPanel{680, 150};
constexpr Vec2 kTeamCaption{452, 190};
constexpr Vec2 kTeamStrip{467, 96};
constexpr Vec2 kRulesIcon{784, 42};
constexpr Vec2 kRulesButton{862, 42};

// Within a battle of the list, from its lower left.
constexpr Vec2 kBattleMiddle{kBattleInView.width / 2, kBattleInView.height / 2};
constexpr Vec2 kBattleCaption{165, 478};
constexpr Vec2 kBattlePicture{165, 330};
constexpr double kBattlePictureScale = 1.5;
constexpr Vec2 kBattleIntro{165, 128};
constexpr Size kBattleIntroBox{240, 0};
// The slot at the battle's left edge, and the hint beside it reaching to the frame.
constexpr Vec2 kFragmentSlot{56, 128};
// Anchored at its left, the hint runs from x 102 to 322, within the battle's width of 330.
constexpr Vec2 kFragmentHint{102, 128};
constexpr Size kFragmentHintBox{220, 54};

/// A reading of this many g on any one axis is a shake.
constexpr double kShakeStrength = 2;
/// The strip above the design area's top that the find dialog keeps from the heads-up bar.
constexpr Rect kTopMask{0, 540, 960, 100};

// Looked up anew at each call, so that the counts are those of the latest reply.
const ShakeInfo& shakeInfo() {
    return *player().ShakeInfo;
}

ui::ZoomLayout battleLayout() {
    return {kBattleSize, kBattleSize, kListItems, 2, 1, {1, 1, 1, 1}};
}

} // namespace

EncounterUILayer::EncounterUILayer(EncounterLogic& logic) : BaseLayer(kScreen), logic_(logic) {
    // The screen that a jump came from is shown once; after that the way back leads home.
    returnTo("Main", [this] {
        playEffect(Effect::CloseButton);
        rootContainer().fun_Show(std::exchange(returnType, "Main"));
    });
    ui::addBackdrop(*this, "encounter_ui/bg.jpg");
    addBattleList();
    addArrows();
    encounterInfoLayer_ =
        addAt<EncounterInfoLayer>(kInfoPanel, EncounterInfoLayer::Actions{.shake = [this] { fun_btn_Start(); },
                                                                          .recover = [this] { fun_btn_Recover(); }});
    addTeamStrip();
    addRulesButton();
    listenToShakes();
}

void EncounterUILayer::addBattleList() {
    // The handlers are registered before the list is made, so that they are in place when its
    // items are created.
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("encounter.create", *this, [this](ui::ZoomItem& item) { fun_onScrollItemCreate(item); });
    events.fun_regListener("encounter.select", *this, [this](ui::ZoomItem& item) { fun_onScrollItemSelect(item); });
    m_ScrollList_ = add<ZoomListLayer>(kListName, battleLayout(), 0, kListPlace);
    m_ScrollList_->list().setMoveSpeed(0.001);
    m_ScrollList_->fun_setClickMovePix(60);
    m_ScrollList_->fun_initialize(kListItems);
    // The middle of the part in view, in the screen's own coordinates: 35 + 165 and 30 + 270, so
    // (200, 300).
    ui::createSprite({.pic = "encounter_ui/list_frame.png",
                      .pos = kListPlace + Vec2{kBattleInView.width / 2, kBattleInView.height / 2},
                      .parent = this});
}

void EncounterUILayer::addArrows() {
    upArrow_ =
        ui::createButton({.norPic = "encounter_ui/a_right_n.png", .pos = kUpArrow, .parent = this}, onRelease([this] {
                             playEffect(Effect::NormalCommit);
                             moveToBattle(Battle::Experience);
                         }));
    downArrow_ =
        ui::createButton({.norPic = "encounter_ui/a_right_n.png", .pos = kDownArrow, .parent = this}, onRelease([this] {
                             playEffect(Effect::NormalCommit);
                             moveToBattle(Battle::Fragment);
                         }));
    // Both arrows use one picture, and this one is turned half round to point the other way.
    downArrow_->setRotation(180);
    // Has to follow the making of both arrows, since it sets the two of them. At the start the up
    // arrow is hidden and the down arrow is usable.
    showBattle(Battle::Experience);
}

void EncounterUILayer::addTeamStrip() {
    ui::createSprite({.pic = "encounter_ui/team_bg.png", .pos = kTeamPanel, .parent = this});
    ui::createLabel({.language = "shake.team",
                     .size = 20,
                     .color = COLOR::FONT4,
                     .anchor = Anchor::left,
                     .pos = kTeamCaption,
                     .parent = this});
    linup_ = addAt<TeamLineup>(kTeamStrip);
    linup_->initListener([] {
        playEffect(Effect::NormalCommit);
        rootContainer().fun_Show("EncounterTeam");
    });
}

void EncounterUILayer::addRulesButton() {
    ui::createSprite({.pic = "ladder_ui/icon02.png", .pos = kRulesIcon, .parent = this});
    ui::createButton({.norPic = "ladder_ui/jlsm_font.png", .pos = kRulesButton, .parent = this}, onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         add<EncounterReward>().setZOrder(10);
                     }));
}

// Connected once, for the life of the screen; fun_enter and fun_exit switch the device on and off
// around it. One movement can give many strong readings in a row, and shakeFlag_ lets only the
// first of them send. The axes are judged singly: 2 on x alone is enough, while 1.9 on all three
// is not.
void EncounterUILayer::listenToShakes() {
    Accelerometer::fun_Instance().readings.connect(*this, [this](Acceleration reading) {
        if (reading.x >= kShakeStrength || reading.y >= kShakeStrength || reading.z >= kShakeStrength)
            fun_btn_Start();
    });
}

void EncounterUILayer::fun_Inited() {
    logic_.fun_Send_ShakeMain();
}

void EncounterUILayer::fun_enter(int) {
    Accelerometer::fun_Instance().setEnabled(true);
    fun_onEnterActionWith();
    // A fight that came while the player was elsewhere is shown now, once the switch here has ended.
    if (std::optional<PvpFightReply> waiting = logic_.takeWaitingResult()) {
        // Set before the fight itself begins, so that a main reply which arrives in between does
        // not put its message over the coming replay. fight() then sets it to whether the replay
        // did begin.
        replaying_ = true;
        scheduler::performWithDelayGlobal(
            *this, [this, push = std::move(*waiting)] { fight(push); }, 0);
    }
}

void EncounterUILayer::fun_exit(int tag) {
    Accelerometer::fun_Instance().setEnabled(false);
    // The mask hangs on the heads-up bar's parent and not on this screen, so it would stay behind
    // and go on taking the bar's touches.
    removeTopMask();
    stayIfAsked(tag);
    // The screen is cached and may be entered again, so its list handlers are kept until it is
    // really removed.
    if (mIsRemove)
        ZoomScrollListener::fun_Instance().fun_removeListener(kListName);
    fun_onExitActionWith();
}

void EncounterUILayer::fun_onScrollItemCreate(ui::ZoomItem& item) {
    const auto battle = static_cast<Battle>(item.id());
    // The item's id is cast before it is checked, so ids 3 and 4 arrive here as values without a
    // name and are turned away.
    if (battle != Battle::Experience && battle != Battle::Fragment)
        return item.isEmpty(true);
    const bool experience = battle == Battle::Experience;
    ui::createSprite({.pic = "encounter_ui/war_bg.png", .pos = kBattleMiddle, .parent = &item});
    ui::createLabel({.language = experience ? "lchar_jing_yan_zhan" : "lchar_sui_pian_zhan",
                     .size = 22,
                     .color = COLOR::FONT7,
                     .stroke = 2,
                     .pos = kBattleCaption,
                     .parent = &item});
    ui::createSprite({.pic = experience ? "encounter_ui/war1_pic.png" : "encounter_ui/war2_pic.png",
                      .pos = kBattlePicture,
                      .scale = kBattlePictureScale,
                      .parent = &item});
    if (experience)
        ui::createLabel({.language = "shake.exp.intro",
                         .size = 20,
                         .color = COLOR::FONT1,
                         .dimensions = kBattleIntroBox,
                         .align = Align::Center,
                         .pos = kBattleIntro,
                         .parent = &item});
    else
        addFragmentSlot(item);
}

// Makes the slot with its "no fragment" label, and fills it at once if a hero is already known.
void EncounterUILayer::addFragmentSlot(Node& item) {
    img_Battle_Card_ = item.addAt<CardSprite>(kFragmentSlot);
    img_Battle_Card_->initEmpty("train_ui/a_eqitem_none.png");
    // fromBag_ is read at the tap and not when the slot is made, so a hero who comes from the bag
    // later still changes where the slot leads.
    img_Battle_Card_->setListener([this](Node&) {
        if (fromBag_)
            return fun_BattleType_Select();
        playEffect(Effect::NormalCommit);
        openFragmentPicker();
    });
    noneFragLbl_ = ui::createLabel({.language = "shake_not_frag",
                                    .size = 20,
                                    .color = COLOR::FONT1,
                                    .dimensions = {40, 0},
                                    .pos = kFragmentSlot,
                                    .parent = &item,
                                    .z = 2});
    ui::createLabel({.language = "shake_frag_not_match_msg",
                     .size = 18,
                     .color = COLOR::FONT1,
                     .dimensions = kFragmentHintBox,
                     .anchor = Anchor::left,
                     .pos = kFragmentHint,
                     .parent = &item});
    // The hero may have been set by update_Bag2Encounter before this item was created;
    // showFragment did nothing then, and catches up here.
    showFragment();
}

void EncounterUILayer::showFragment() {
    // 0 stands for no hero chosen, and is not looked up. An id without a row in the card table
    // leaves the slot as it is.
    const CardRow* card = selectCardId_ == 0 ? nullptr : staticData().CardData.find(selectCardId_);
    if (!img_Battle_Card_ || !card)
        return;
    img_Battle_Card_->initCardByGui(card->type, card->image, kPortraitFocus, card->sysId);
    // The slot is used again for each new hero, so the fragment look is added only where the card
    // does not have it yet.
    if (!img_Battle_Card_->isFragment)
        img_Battle_Card_->initFragment();
    // The label is emptied rather than removed, since a later choice passes here again.
    noneFragLbl_->setText("");
}

// Items 3 and 4 hold no battle: 4 leads to the fragment battle's place, 3 to the experience
// battle's. selectTypeIndex_ and the arrows are not touched for them, so fun_btn_Start never sees
// a battle outside the enum.
void EncounterUILayer::fun_onScrollItemSelect(ui::ZoomItem& item) {
    if (item.id() == 4)
        return m_ScrollList_->fun_movetoIndex(kSlotBelow);
    if (item.id() == 3)
        return m_ScrollList_->fun_movetoIndex(kSlotAbove);
    showBattle(static_cast<Battle>(item.id()));
}

// Records the battle in view and leaves only the arrow that leads to the other one. It does not
// move the list; moveToBattle does both.
void EncounterUILayer::showBattle(Battle battle) {
    selectTypeIndex_ = battle;
    downArrow_->setVisible(battle != Battle::Fragment);
    downArrow_->setEnabled(battle != Battle::Fragment);
    upArrow_->setVisible(battle != Battle::Experience);
    upArrow_->setEnabled(battle != Battle::Experience);
}

void EncounterUILayer::moveToBattle(Battle battle) {
    // Nothing is to be done for the battle already in view, as when a hero comes from the bag
    // while the fragment battle is shown.
    if (selectTypeIndex_ == battle)
        return;
    m_ScrollList_->fun_movetoIndex(battle == Battle::Fragment ? kSlotBelow : kSlotAbove);
    showBattle(battle);
}

// The picker reports a card id, which is kept for the next request and shown in the slot. If it is
// closed without a choice, the earlier hero stays.
void EncounterUILayer::openFragmentPicker() {
    add<FragSelectLayer>([this](int cardId) {
        selectCardId_ = cardId;
        showFragment();
    }).setZOrder(10);
}

void EncounterUILayer::fun_BattleType_Select() {
    playEffect(Effect::NormalCommit);
    fun_Notifier(LOGIC::BAG, LOGIC_ACTION::Encounter2Bag);
}

void EncounterUILayer::fun_btn_Start() {
    // Taken and cleared in one step, so a second shake returns here until the flag is set again.
    // The two early exits below restore it themselves, as nothing was sent. After a request it
    // comes back through a refusal, the cooling dialog's callback or fun_btn_Close.
    if (!std::exchange(shakeFlag_, false))
        return;
    if (selectTypeIndex_ == Battle::Fragment && selectCardId_ == 0) {
        shakeFlag_ = true;
        return ui::pop::show(zq::text("encounter.fragment.none"));
    }
    // With no battle left the shake is dropped without a message, and the flag is restored for
    // when the count has been raised.
    if (shakeInfo().maxShakeTime <= 0) {
        shakeFlag_ = true;
        return;
    }
    playEffect(Effect::NormalCommit);
    // Only the fragment battle names a hero: the experience battle is asked for with 0.
    logic_.fun_Send_ShakeFind(selectTypeIndex_ == Battle::Fragment ? selectCardId_ : 0).onRefused(*this, [this] {
        shakeFlag_ = true;
    });
}

// Any status other than kCooling counts as a search that has begun. The flag stays cleared in both
// cases: the cooling dialog's callback sets it, or fun_btn_Close at the end of the search.
void EncounterUILayer::update_ShakeFindBack(int status) {
    if (status == ShakeFindReply::kCooling) {
        add<CommonConfirmLayer>().init(zq::text("shake_cooling_time"), [this] { shakeFlag_ = true; },
                                       {.maskClose = false});
        return;
    }
    // A repeated reply must not open a second dialog, nor a second mask whose handle would replace
    // the first.
    if (findDialogLayer_)
        return;
    findDialogLayer_ = add<FindDialogLayer>([this] { fun_btn_Close(); });
    findDialogLayer_->setZOrder(100);
    // The list would otherwise still scroll beneath the dialog; fun_btn_Close gives it its touches
    // back.
    m_ScrollList_->fun_setTouch(false);
    // The heads-up bar stands above every screen: its buttons are kept from use while the search runs.
    if (MenuUILayer* bar = logic<MenuLogic>().MenuLayer.get(); bar && bar->parent()) {
        topMask_ = bar->parent()->addAt(kTopMask.origin());
        topMask_->setSize(kTopMask.size());
        // One above the bar, so that the mask is offered touches before the bar's buttons. It
        // takes only those inside its own strip, from y 540 to 640, and swallows them.
        topMask_->setZOrder(bar->zOrder() + 1);
        topMask_->listenTouches(
            {.began = [this](const Touch& touch) { return topMask_->containsWorldPoint(touch.location); },
             .swallow = true});
    }
}

// Undoes what update_ShakeFindBack set up: the dialog, the mask and the list's lock. It serves the
// dialog's OK button as well as a result with a fight.
void EncounterUILayer::fun_btn_Close() {
    shakeFlag_ = true;
    removeNode(findDialogLayer_);
    removeTopMask();
    m_ScrollList_->fun_setTouch(true);
}

void EncounterUILayer::removeTopMask() {
    if (topMask_)
        removeNode(topMask_);
}

void EncounterUILayer::update_ShakeFindResultBack(const PvpFightReply& push) {
    // The dialog goes first: with a fight it closes itself through fun_btn_Close, so the shake is
    // free and the mask gone before the replay starts. Without a fight it stays and tells of it.
    if (findDialogLayer_)
        findDialogLayer_->update_ShakeFindResultBack(push.fightResult);
    // Does not depend on the dialog: a fight that arrives after the countdown gave up, and the
    // player closed the window, is still replayed.
    if (push.fightResult != PvpFightReply::kNoFight)
        fight(push);
}

void EncounterUILayer::fight(const PvpFightReply& push) {
    // A fight that cannot be read is told of by the replay; the encounter stays.
    replaying_ = EncounterLogic::fight(push);
}

// The counts and the team are refreshed in any case; only the message about an earlier fight
// depends on the reply.
void EncounterUILayer::update_ShakeMainBack(const ShakeMainReply& reply) {
    encounterInfoLayer_->update_EncounterInfoLayer(shakeInfo());
    refreshLineup();
    // The replay of a fight that waited tells of it better than the message would.
    if (!reply.info.hasResult || replaying_)
        return;
    // A fightResult of 1 is a win, and any other value is told as a defeat.
    const std::string_view key = reply.fightResult == 1 ? "shake_has_win_result" : "shake_has_fail_result";
    add<CommonConfirmLayer>().init(ui::textOf(key, reply.rivalNickname), {},
                                   {.maskClose = false, .msgMultiLine = true});
}

void EncounterUILayer::fun_btn_Recover() {
    const ShakeInfo& shake = shakeInfo();
    const auto toTopUp = [] { rootContainer().fun_Show("Gold"); };
    // With no purchase left, the player is offered a higher VIP allowance instead of a price.
    if (shake.recoverTime <= 0) {
        add<VipBuyConfirmLayer>().initLayer(VipAllowance::EncounterChallenges, toTopUp);
        return;
    }
    const int price = gameManager().CfgData.encounterBuy.after(shake.shakeBuyNum);
    // The price shown is the price compared, since it is captured here, while the money is read
    // only at the confirmation and so counts what was spent or gained meanwhile.
    add<CommonConfirmLayer>().init(ui::textOf("shake_bug_num_message", price), [this, price] {
        if (userInfo().money < price)
            ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
        else
            logic_.fun_Send_ShakeRecover();
    });
}

void EncounterUILayer::update_ShakeRecoverBack() {
    encounterInfoLayer_->update_EncounterInfoLayer(shakeInfo());
}

void EncounterUILayer::update_Bag2Encounter(int cardId) {
    // An unknown card is refused before anything changes, so the battle in view and the earlier
    // hero remain.
    if (!staticData().CardData.find(cardId))
        return;
    moveToBattle(Battle::Fragment);
    selectCardId_ = cardId;
    fromBag_ = true;
    showFragment();
}

// Draws the team from the stored text and stores it again only if an entry fell out. The icons of
// that first showing keep their gap; the next one, from the shortened text, closes it.
void EncounterUILayer::refreshLineup() {
    // A hero who has left since is left out of the team, as the server leaves him out of its fights.
    if (std::string kept = linup_->initItem(shakeInfo().lineupStr); kept != shakeInfo().lineupStr)
        player().ShakeInfo->keepLineup(std::move(kept));
}

} // namespace qm
