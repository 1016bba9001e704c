/*
 * Lays out the panel for one ranked player once and rewrites its values on each fun_Refresh. The
 * board's type decides whether the figure shows power or wins, with the icon and font to match.
 * fun_Refresh also stores the member id, which the friend button reads later, so the button acts
 * on the player shown last.
 */
#include "game/views/layers/rank/RankOperateLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/FriendLogic.h"
#include "game/logic/RankingLogic.h"
#include "game/views/layers/rank/RankLineupLayer.h"
#include "game/views/public/node/DetailRows.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Size kPanel{470, 500};
constexpr Vec2 kRankLine{140, 180};
constexpr Vec2 kPower{300, 180};
/// The line-up's place; its figures stand below it.
constexpr Vec2 kStrip{250, 390};
// The value column is what remains of the panel after its start at 120 and a margin of 24: 470 -
// 120 - 24 = 326.
constexpr ui::DetailColumns kDetails{.captionX = 40, .valueX = 120, .valueWidth = kPanel.width - 120 - 24};
constexpr double kCompanyY = 120;
constexpr double kSignY = 90;
constexpr double kButtonsY = 40;

} // namespace

RankOperateLayer::RankOperateLayer() {
    setSize(kPanel);
    ui::createSprite({.pic = "rank_ui/teamstats_bg.png", .anchor = Anchor::bottomLeft, .parent = this});
    ui::createSprite({.pic = "ladder_ui/herostats_bg2.png", .pos = kRankLine, .scale = 0.8, .parent = this});
    ui::createLabel({.language = "lchar_pai_ming",
                     .size = 22,
                     .stroke = 1,
                     .anchor = Anchor::right,
                     .pos = kRankLine - Vec2{8, 0},
                     .parent = this});
    // The 0 is a placeholder until the first fun_Refresh writes the rank.
    rankLbl_ = ui::createLabel({.txt = 0,
                                .size = 24,
                                .color = COLOR::YELLOW,
                                .stroke = 1,
                                .anchor = Anchor::left,
                                .pos = kRankLine + Vec2{8, 0},
                                .parent = this});
    const ui::PowerFigure power = ui::addPowerFigure(*this, kPower);
    fighttag_ = power.icon;
    lblFight_ = power.figure;
    // Shares its place with the power icon, so at most one of the two may be visible; fun_Refresh
    // switches them together.
    wintag_ = ui::createSprite({.pic = "rank_ui/v_icon.png", .pos = kPower, .parent = this});
    wintag_->setVisible(false);
    // Each refresh writes the values.
    lblCompanyName_ = ui::addDetailRow(*this, kDetails, zq::text("ladder_company_name"), kCompanyY);
    lblSign_ = ui::addDetailRow(*this, kDetails, zq::text("ladder_membaer_sign"), kSignY);
    struct Choice {
        std::string_view key;
        double x;
        std::function<void()> action;
    };
    // The two buttons differ in caption, place and action alone, so one loop builds both.
    for (const auto& [key, x, action] : {Choice{"ranking.haoyou", 130, [this] { askToBeFriends(); }},
                                         Choice{"ranking.liaotian", 340, [] { logic<RankingLogic>().fun_Chat(); }}}) {
        ui::createButton({.stem = "common/btn/a_windowbtn",
                          .font = {{.txt = zq::text(key), .size = 22, .color = COLOR::FONT4}},
                          .pos = {x, kButtonsY},
                          .parent = this},
                         onRelease([action] {
                             playEffect(Effect::NormalCommit);
                             action();
                         }));
    }
    lineupLayer_ = addAt<RankLineupLayer>(kStrip);
}

void RankOperateLayer::fun_Refresh(RankType type, const RankingItemInfo& entry) {
    // An entry whose detail has not come is treated as one with empty fields: the placeholder
    // texts appear and the line-up is cleared.
    const RankingDetail detail = entry.detail.value_or(RankingDetail{});
    lblCompanyName_->setText(detail.companyName.empty() ? zq::text("empty.comany") : detail.companyName);
    lblSign_->setText(detail.signature.empty() ? zq::text("empty.sign") : detail.signature);
    const bool ladder = type == RankType::Ladder;
    fighttag_->setVisible(ladder);
    wintag_->setVisible(!ladder);
    // The font is set along with the text, since the same label serves both boards: combat on the
    // ladder, shakeTime otherwise.
    lblFight_->setFont(ladder ? "fonts/power_num.fnt" : "fonts/a_power_num2.fnt");
    lblFight_->setText(ladder ? entry.combat : entry.shakeTime);
    lineupLayer_->refreshLineup(detail.lineupCard);
    rankLbl_->setText(entry.rank);
    // Stays 0 until the first refresh; from then on it is the id that askToBeFriends compares and
    // sends.
    memberId_ = entry.memberId;
}

void RankOperateLayer::askToBeFriends() const {
    // The player's own row can be chosen on a board too, so a request to oneself ends here with a
    // message and is never sent.
    if (memberId_ == userInfo().memberId)
        return ui::pop::show(zq::text("friend_can_apply_self"));
    FriendLogic::inviteFromElsewhere(memberId_);
}

} // namespace qm
