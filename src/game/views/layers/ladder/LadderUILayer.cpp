/*
 * Builds the ladder screen and keeps it in step with the ladder data. The constructor makes the
 * fixed parts with empty labels, and fillFrom then writes rank, rivals, challenges, cooldown and
 * defence into them through the refresh methods, which can also be called singly. While the screen
 * is entered, a repeating timer lowers the cooldown held in ladderInfo() and redraws it. Taps
 * either go to LadderLogic or open another screen or dialog, after checks against the same shared
 * data.
 */
#include "game/views/layers/ladder/LadderUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/LadderLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/ladder/LadderItem.h"
#include "game/views/layers/ladder/LadderSelectUILayer.h"
#include "game/views/layers/ladder/PlayerLineUp.h"
#include "game/views/layers/ladder/RewardSummry.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "game/views/public/node/CardSprite.h"
#include "platform/native/ui/Toast.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr Vec2 kTeamPanel{480, 492};
constexpr Vec2 kRankTitle{96, 536};
constexpr Vec2 kRank{96, 496};
constexpr Vec2 kPowerIcon{60, 452};
constexpr Vec2 kPower{80, 452};
constexpr Vec2 kDefenseTitle{200, 536};
constexpr Vec2 kStrip{236, 478};
// Cards stand one pitch apart from kStrip, so five of them reach from x = 236 to 556. The strip's
// button is placed two pitches along, at 396, which is the middle of those five.
constexpr double kStripPitch = 80;
constexpr Vec2 kDefenseButton{700, 478};
constexpr Vec2 kRewardButton{864, 478};

constexpr double kFirstRival = 160;
// The three rivals stand at x = 160, 383 and 606.
constexpr double kRivalPitch = 223;
constexpr double kRivalY = 258;

constexpr Vec2 kChallengesPanel{848, 330};
constexpr Vec2 kCoolingPanel{848, 226};
constexpr Vec2 kResetButton{848, 152};
constexpr Vec2 kFooter{480, 44};
// The footer is built this far below its place, at y = 44 - 100 = -56, and fun_enter moves it up.
constexpr double kFooterRise = 100;

/// Minutes and seconds; whole hours are left out.
std::string minutesAndSeconds(int seconds) {
    // For example, 3725 seconds leave 125 within the hour and read "02:05".
    const int inHour = seconds % 3600;
    return fmt::format("{:02}:{:02}", inHour / 60, inHour % 60);
}

} // namespace

LadderUILayer::LadderUILayer(LadderLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    // The screen that a jump came from is shown once; after that the way back leads home.
    returnTo("Main", [this] {
        playEffect(Effect::CloseButton);
        rootContainer().fun_Show(std::exchange(returnType, "Main"));
    });
    ui::addBackdrop(*this, "ladder_ui/rankwar_bg.jpg");
    addTeamPanel();
    // An empty holder for the rivals alone, so that initRavilUi can clear it without touching the
    // rest of the screen.
    rivalRow_ = add();
    addChallengesPanel();
    addFooter();
}

void LadderUILayer::addTeamPanel() {
    ui::createSprite({.pic = "ladder_ui/team_bg.png", .pos = kTeamPanel, .parent = this});
    ui::createLabel({.language = "ladder.myrank", .color = COLOR::FONT1, .pos = kRankTitle, .parent = this});
    rankLabel_ = ui::createLabel({.size = 30, .color = COLOR::FONT2, .pos = kRank, .parent = this});
    ui::createSprite({.pic = "common/a_power_icon.png", .pos = kPowerIcon, .parent = this});
    defensePower_ = ui::createLabelBMFont(
        {.font = "fonts/power_num.fnt", .anchor = Anchor::left, .pos = kPower, .scale = 0.6, .parent = this});
    ui::createLabel({.language = "ladder.def.lineup",
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = kDefenseTitle,
                     .parent = this});
    // The strip itself is a way to the defence, as its button is.
    ui::createButton({.norPic = "ladder_ui/strip_bg.png", .pos = kStrip + Vec2{kStripPitch * 2, 0}, .parent = this},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         openPicker(false);
                     }));
    // Holds just the card figures. refreshDefenseLineup empties it on each call, so the button
    // behind it must stay a child of the screen.
    defenseStrip_ = addAt(kStrip);
    ui::createButton({.stem = "common/btn/a_windowbtn",
                      .font = {{.txt = ui::textOf("ladder.def.lineup.btn"), .size = 22, .color = COLOR::FONT4}},
                      .pos = kDefenseButton,
                      .parent = this},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         openPicker(false);
                     }));
    ui::createButton({.norPic = "ladder_ui/jlsm_font.png", .pos = kRewardButton, .parent = this}, onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         add<RewardSummry>();
                     }));
}

void LadderUILayer::addChallengesPanel() {
    ui::createSprite({.pic = "ladder_ui/times_bg.png", .pos = kChallengesPanel, .parent = this});
    ui::createLabel({.language = "ladder.challenge.num",
                     .color = COLOR::FONT1,
                     .pos = kChallengesPanel + Vec2{0, 26},
                     .parent = this});
    timesLabel_ =
        ui::createLabel({.size = 24, .color = COLOR::FONT2, .pos = kChallengesPanel + Vec2{-22, -14}, .parent = this});
    ui::createButton({.norPic = "ladder_ui/add_btn.png", .pos = kChallengesPanel + Vec2{50, -14}, .parent = this},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         buyChallenges();
                     }));

    coolingPanel_ = addAt(kCoolingPanel);
    // Hidden until refreshPerCoolingTime is given a time above zero.
    coolingPanel_->setVisible(false);
    ui::createSprite({.pic = "ladder_ui/cooling_bg.png", .parent = coolingPanel_.get()});
    ui::createSprite(
        {.pic = "combat_ui/timer_icon.png", .pos = {-74, 14}, .scale = 0.8, .parent = coolingPanel_.get()});
    ui::createLabel({.txt = ui::textOf("ladder.reset.time1"),
                     .size = 18,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {-56, 14},
                     .parent = coolingPanel_.get()});
    coolingTime_ = ui::createLabel(
        {.size = 20, .color = COLOR::FONT2, .anchor = Anchor::left, .pos = {24, 14}, .parent = coolingPanel_.get()});
    ui::createSprite({.pic = "ladder_ui/gold.png", .pos = {-74, -16}, .parent = coolingPanel_.get()});
    // The price is written once, while the screen is built. It comes from the same after(0) that
    // endCooldown asks for, and the two must stay alike for the panel to tell the real price.
    ui::createLabel({.txt = ui::textOf("ladder.reset.time2", gameManager().CfgData.ladderReset.after(0)),
                     .size = 16,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {-56, -16},
                     .parent = coolingPanel_.get()});

    // Made without a text: refreshPerCoolingTime sets the text together with the role, and
    // resetTapped acts on that role.
    resetButton_ = ui::createButton({.stem = "common/btn/a_windowbtn",
                                     .font = {{.size = 22, .color = COLOR::FONT4}},
                                     .pos = kResetButton,
                                     .parent = this},
                                    onRelease([this] {
                                        playEffect(Effect::NormalCommit);
                                        resetTapped();
                                    }));
}

void LadderUILayer::addFooter() {
    footer_ = addAt(kFooter - Vec2{0, kFooterRise});
    ui::createButton({.stem = "common/btn/a_windowbtn",
                      .font = {{.txt = ui::textOf("ladder.rank"), .size = 22, .color = COLOR::FONT4}},
                      .pos = {-120, 0},
                      .parent = footer_.get()},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         logic_.fun_2Rank();
                     }));
    ui::createButton({.stem = "common/btn/a_windowbtn",
                      .font = {{.txt = ui::textOf("ladder.chouren"), .size = 22, .color = COLOR::FONT4}},
                      .pos = {120, 0},
                      .parent = footer_.get()},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         openRevenges();
                     }));
}

void LadderUILayer::fun_enter(int) {
    footer_->run(act::moveTo(0.5, kFooter));
    // The timer's function holds `this`, so it must not outlive the screen; fun_exit ends it.
    refreshScheduler_ = scheduler::scheduleGlobal(
        *this, [this](double) { countDown(); }, 1);
    fun_onEnterAction(0.2);
}

void LadderUILayer::fun_exit(int) {
    // The exchange clears the member in the same step, so no id of an ended timer is left behind.
    scheduler::unscheduleGlobal(std::exchange(refreshScheduler_, TimerId::None));
    fun_onExitActionWith();
}

void LadderUILayer::countDown() {
    // With no cooldown running, a tick changes nothing, and the button's text is not written again
    // every time.
    if (ladderInfo().perCoolingTime <= 0)
        return;
    // The check above looks at the time before this step, so the tick that brings it down to zero
    // still gets here. That last call hides the panel and turns the button back to changing
    // rivals.
    refreshPerCoolingTime(ladderInfo().coolDown());
}

void LadderUILayer::fillFrom(const LadderMainInfo& ladder) {
    // Until this has run once, the labels are empty and the reset button has no role.
    fun_refresh_myRank(ladder.ladderRank);
    initRavilUi(ladder.EnemyInfos);
    fun_refreshLadderTimes(ladder.ladderTimes);
    refreshPerCoolingTime(ladder.perCoolingTime);
    // The power is that of the cards as they are now, not as they were when the defence was saved.
    refreshDefenseLineup(ladder.defenseLineup, lineupCombat(ladder.defenseLineup));
}

void LadderUILayer::fun_refresh_myRank(int rank) {
    rankLabel_->setText(rank);
}

void LadderUILayer::initRavilUi(const std::vector<LadderEnemyInfo>& rivals) {
    // The old items go first, so filling the screen again replaces the rivals instead of stacking
    // new ones over them.
    rivalRow_->removeAllChildren();
    constexpr std::size_t kShown = 3;
    // A shorter list shows fewer items, and an empty one leaves the row empty; rivals after the
    // third are not shown.
    for (std::size_t k = 0; k < std::min(kShown, rivals.size()); ++k) {
        auto& item = rivalRow_->addAt<LadderItem>({kFirstRival + kRivalPitch * static_cast<double>(k), kRivalY},
                                                  rivals[k], true);
        // Each item gives the callbacks its own copy of the rival, so a tap does not depend on the
        // list passed in here still existing.
        item.initFunc([this](const LadderEnemyInfo& rival) { logic_.fun_getEnemyDetail(rival); },
                      [this](const LadderEnemyInfo& rival) { challenge(rival); });
    }
}

void LadderUILayer::fun_refreshLadderTimes(int left) {
    // With 3 left and a limit of 5 this reads "3/5".
    timesLabel_->setText(fmt::format("{}/{}", left, ladderChallengeLimit()));
}

void LadderUILayer::refreshPerCoolingTime(int seconds) {
    // Zero or less means no cooldown. The panel, the button's text and its role change together
    // here, so that what the button says is what resetTapped does.
    if (seconds <= 0) {
        coolingPanel_->setVisible(false);
        resetButton_->lbl->setText(zq::text("ladder.nextmember"));
        resetRole_ = ResetRole::Change;
        return;
    }
    coolingPanel_->setVisible(true);
    coolingTime_->setText(minutesAndSeconds(seconds));
    // The time above is written on every call, but the text only when the role changes. The first
    // call always passes this test, or the one above sets the text, since the role starts as None.
    if (resetRole_ != ResetRole::Reset) {
        resetButton_->lbl->setText(zq::text("ladder.resetnum"));
        resetRole_ = ResetRole::Reset;
    }
}

void LadderUILayer::refreshDefenseLineup(const std::string& lineup, int power) {
    // The power is shown as given and not worked out from the line-up, so the caller has to pass
    // two values that belong together.
    defensePower_->setText(power);
    defenseStrip_->removeAllChildren();
    double x = 0;
    for (const std::string& id : split(lineup, ",")) {
        // An empty id, as an empty line-up may give, is not turned into a number. Ids without a
        // card are skipped as well, and because x moves on only after a drawn card, they leave no
        // gap: of three ids with the second unknown, the cards stand at 0 and 80.
        const CardInfo* card = id.empty() ? nullptr : cardMainInfo().getCardById(toint(id));
        if (!card)
            continue;
        auto& figure = defenseStrip_->addAt<CardSprite>({x, 0});
        figure.initCard(card->cardInfo->type, card->cardInfo->image);
        figure.initStar(card->star);
        defenseStrip_->addAt<Sprite>({x + 24, -24}, "ladder_ui/level_bg.png");
        ui::createLabel(
            {.txt = card->level, .size = 16, .stroke = 1, .pos = {x + 24, -24}, .parent = defenseStrip_.get()});
        x += kStripPitch;
    }
}

void LadderUILayer::fun_show_detail(const LadderEnemyInfo& rival) {
    // The raised order puts the panel over the ladder's own parts, which are added without one.
    add<PlayerLineUp>(rival).setZOrder(10);
}

void LadderUILayer::challenge(const LadderEnemyInfo& rival) {
    const LadderMainInfo& ladder = ladderInfo();
    // Both conditions are checked before the picker opens. When both fail, the player is told
    // about the missing challenges, not about the cooldown.
    if (ladder.ladderTimes <= 0)
        return ui::pop::show(zq::text("ladder_num_not_enough"));
    if (ladder.perCoolingTime > 0)
        return ui::pop::show(zq::text("ladder_cooling_time"));
    // The picker later passes on only the text of the line-up, so the rival has to be stored in
    // the logic before it opens.
    logic_.rivalData = rival;
    openPicker(true);
}

void LadderUILayer::openPicker(bool attack) {
    // The cast gives null when no screen or one of another type comes back, and then nothing is
    // set up.
    auto* picker = dynamic_cast<LadderSelectUILayer*>(rootContainer().fun_Show("LadderSelect"));
    if (!picker)
        return;
    // The type must come before initLayer, which picks the starting cards and the button's picture
    // by it and builds only once.
    picker->setLineupType(attack ? LadderSelectUILayer::Type::Attack : LadderSelectUILayer::Type::Defense);
    picker->initLayer();
    picker->setReturnType("Ladder");
}

void LadderUILayer::buyChallenges() {
    const LadderMainInfo& ladder = ladderInfo();
    const auto toTopUp = [] { rootContainer().fun_Show("Gold"); };
    // At the limit no further purchase is offered; the dialog about the VIP allowance opens
    // instead, with the way to the top-up screen.
    if (ladder.ladderBuyNum >= ladderPurchaseLimit()) {
        add<VipBuyConfirmLayer>().initLayer(VipAllowance::LadderChallenges, toTopUp);
        return;
    }
    // The price depends on how many were bought already. It is captured by value, so the amount
    // named in the question is also the one compared with the player's money.
    const int price = gameManager().CfgData.ladderBuy.after(ladder.ladderBuyNum);
    add<CommonConfirmLayer>().init(
        ui::textOf("ladder_num_buy_message", price, ladder.ladderBuyNum), [this, price, toTopUp] {
            // Money is checked when the player agrees, not when the question opens, so a change in
            // between counts. At a price of 50, a player with 50 goes on to the purchase, and one
            // with 49 is asked whether to top up.
            if (userInfo().money < price)
                add<CommonConfirmLayer>().init(zq::text("bug.energy.enough"), toTopUp, {.type = ConfirmType::OkCancel});
            else
                logic_.LadderRecover();
        });
}

void LadderUILayer::resetTapped() {
    // The role tells the two uses of the one button apart: changing rivals is asked for at once,
    // while ending the cooldown first asks about its price.
    if (resetRole_ == ResetRole::Change)
        logic_.fun_resetRival();
    else if (resetRole_ == ResetRole::Reset)
        endCooldown();
}

void LadderUILayer::endCooldown() {
    const int price = gameManager().CfgData.ladderReset.after(0);
    add<CommonConfirmLayer>().init(ui::textOf("ladder_reset_buy_message2", price),
                                   [this, price] {
                                       // Too little money gives only a short message here, without
                                       // the way to the top-up screen that buyChallenges offers.
                                       if (userInfo().money < price)
                                           ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
                                       else
                                           logic_.fun_ladderResetTime();
                                   },
                                   {.type = ConfirmType::OkCancel});
}

void LadderUILayer::openRevenges() {
    // An empty list is answered with a message, and the player stays on the ladder.
    if (ladderInfo().revengeNum == 0)
        return ui::pop::show(zq::text("revenge.empty"));
    if (BaseLayer* revenges = rootContainer().fun_Show("msgRevenge")) {
        // Done only once the revenge screen has really come up. If it has not, the ladder data is
        // not marked for a return that will not happen.
        ladderInfo().holdForReturn();
        revenges->setReturnType("Ladder");
    }
}

} // namespace qm
