/*
 * Builds the buttons that act on the selected dungeon and passes their taps to the logic as
 * requests. The sent requests do not alter the buttons here; fun_Refresh does that, taking the
 * badge from the player's data and the two big buttons from the dungeon's status. Those two share
 * one place, so a status must show one and hide the other.
 */
#include "game/views/layers/teamfb/TeamFbOperateLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/teamfb/TeamFbInfo.h"
#include "game/logic/TeamFbLogic.h"
#include "game/views/public/layer/SelectTeamUILayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

// From the middle of the information panel, under which it lies.
constexpr double kButtonsY = -120;
constexpr double kButtonPitch = 164;
constexpr Vec2 kChallenge{0, -210};
constexpr Vec2 kBadge{148, 44};

} // namespace

TeamFbOperateLayer::TeamFbOperateLayer(TeamFbLogic& logic) : logic_(logic) {
    addButtons();
    // Makes a big button at the one shared place. The action is moved into the release handler,
    // which outlives this constructor.
    const auto big = [this](std::string_view key, std::function<void()> tapped) {
        return &ui::createButton({.norPic = "ladder_ui/windowbtn_n.png",
                                  .disPic = "ladder_ui/windowbtn_d.png",
                                  .font = {{.txt = ui::textOf(key), .size = 30, .color = COLOR::FONT4}},
                                  .pos = kChallenge,
                                  .scale = 0.9,
                                  .parent = this},
                                 onRelease([tapped = std::move(tapped)] {
                                     playEffect(Effect::NormalCommit);
                                     tapped();
                                 }));
    };
    btn_Challenge_ = big("ladder.challenge", [this] { logic_.fun_Send_TeamFbAttend(); });
    // The badge and its number are children of the challenge button, so they vanish with it when
    // the reward button takes its place.
    imgCountBg_ = ui::createSprite({.pic = "teamfb_ui/circle.png", .pos = kBadge, .parent = btn_Challenge_.get()});
    lblCount_ =
        ui::createLabel({.txt = "3", .size = 18, .stroke = 1, .pos = kBadge, .parent = btn_Challenge_.get(), .z = 1});
    btn_Reward_ = big("lchar_ling_qu", [this] { logic_.fun_Send_TeamFbAward(); });
    // Hidden from the start, as it would otherwise lie on the challenge button until the first
    // refresh with a selected dungeon.
    btn_Reward_->setVisible(false);
}

void TeamFbOperateLayer::addButtons() {
    const auto button = [this](std::string_view key, double x, std::function<void()> tapped) {
        ui::createButton({.norPic = "common/btn/a_windowbtn_n.png",
                          .selPic = "common/btn/a_windowbtn_s.png",
                          .disPic = "common/btn/a_windowbtn_d.png",
                          .font = {{.txt = ui::textOf(key), .size = 30, .color = COLOR::FONT4}},
                          .pos = {x, kButtonsY},
                          .scale = 0.8,
                          .parent = this},
                         onRelease([tapped = std::move(tapped)] {
                             playEffect(Effect::NormalCommit);
                             tapped();
                         }));
    };
    // The team window is added to the parent and not to this panel, so that its z order of 100
    // counts among the panel's siblings and lifts it above them.
    button("teamfb.team", -kButtonPitch, [this] { parent()->add<SelectTeamUILayer>().setZOrder(100); });
    button("teamfb.contribute", 0, [this] { contribute(); });
    button("teamfb.friend", kButtonPitch, [this] { logic_.fun_Send_TeamFbInvite(); });
}

void TeamFbOperateLayer::contribute() {
    // The callback is optional, and calling an empty std::function would throw.
    if (showContribution_)
        showContribution_();
    // Without a dungeon there is no ranking to ask for, so a message takes the place of the
    // request.
    if (!logic_.selected())
        return ui::pop::show(zq::text("teamfb.team.none"));
    logic_.fun_Send_TeamFbContribution();
}

void TeamFbOperateLayer::fun_Refresh() {
    // The free joins belong to the player and not to a dungeon, so the badge is brought up to date
    // before the selection is checked.
    const int free = player().TeamFbInfo->teamFbMainInfo.freeAttendNum;
    imgCountBg_->setPicture(free <= 0 ? "common/gold.png" : "teamfb_ui/circle.png");
    // With 2 free joins left the badge reads "2" on the circle; at 0 or below it shows the price
    // on the gold picture.
    lblCount_->setText(free <= 0 ? std::to_string(TeamFbLogic::kJoinMoney) : std::to_string(free));

    const TeamFbListItemInfo* dungeon = logic_.selected();
    if (!dungeon)
        return;
    // Look and touch are switched together, so that a button that takes no taps also looks so. An
    // empty key would keep the present text.
    const auto show = [](Button& button, bool shown, bool enabled, std::string_view key) {
        button.setVisible(shown);
        button.setBright(enabled);
        button.setEnabled(enabled);
        if (!key.empty())
            button.lbl->setText(zq::text(key));
    };
    // Open, Challenging and Failed use the challenge button, Claimable and Claimed the reward
    // button. Only Open and Claimable leave it enabled; the others use it to tell the state.
    switch (dungeon->teamStatus) {
    case TeamFbStatus::Open:
        show(*btn_Challenge_, true, true, "ladder.challenge");
        return btn_Reward_->setVisible(false);
    case TeamFbStatus::Challenging:
        show(*btn_Challenge_, true, false, "ladder.challenging");
        return btn_Reward_->setVisible(false);
    case TeamFbStatus::Claimable:
        btn_Challenge_->setVisible(false);
        return show(*btn_Reward_, true, true, "lchar_ling_qu");
    case TeamFbStatus::Claimed:
        btn_Challenge_->setVisible(false);
        return show(*btn_Reward_, true, false, "lchar_yi_ling_qu");
    case TeamFbStatus::Failed:
        show(*btn_Challenge_, true, false, "lchar_shi_bai");
        return btn_Reward_->setVisible(false);
    // Without a status both buttons stay as the last refresh left them.
    case TeamFbStatus::None:
        return;
    }
}

} // namespace qm
