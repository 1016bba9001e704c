/*
 * Shows one member's details and the buttons that act on that member. The constructor builds each
 * node once with placeholders, and `update_UI` then fills the same nodes for whichever member it
 * is given and has `placeButtons` fit the buttons to it. The button callbacks read `member_` when
 * tapped, so they act on the member shown at that moment and do nothing before the first one
 * arrives.
 */
#include "game/views/layers/company/member/CompanyMemberInfoLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/logic/CompanyLogic.h"
#include "game/logic/FriendLogic.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "game/views/public/node/DetailRows.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr Vec2 kCard{130, 300};
constexpr double kFieldsX = 260;
constexpr ui::DetailColumns kDetails{
    .captionX = kFieldsX, .valueX = 350, .caption = COLOR::FONT1, .value = COLOR::FONT2};
constexpr double kButtonsY = 50;
constexpr Vec2 kManage{420, kButtonsY};
constexpr double kButtonPitch = 150;
constexpr double kWrap = 205;

// Reads the record of the player's own membership anew on each call, so a change of rank counts
// from the next `placeButtons` on. `PlayerCompany` has to be set by then, also when the
// constructor runs.
bool isPresident() {
    return companyInfo().PlayerCompany->donationId == CompanyRank::President;
}

} // namespace

CompanyMemberInfoLayer::CompanyMemberInfoLayer(CompanyLogic& logic, std::function<void(int)> onManage) : logic_(logic) {
    ui::createImage({.pic = "company_ui/member_bg.png", .anchor = Anchor::bottomLeft, .parent = this})
        .setTouchEnabled(true);
    card_ = addAt<CardSpriteDetial>(kCard);
    card_->init_Exp();
    card_->show_combat(false);
    name_ = ui::createLabel({.txt = "——",
                             .size = 26,
                             .color = COLOR::FONT1,
                             .maxWidth = 150,
                             .anchor = Anchor::left,
                             .pos = {kFieldsX, 450},
                             .parent = this});
    vip_ = ui::createSprite({.pic = "vip_ui/s_vip_0.png", .pos = {462, 450}, .scale = 0.6, .parent = this});
    rank_ = ui::addDetailRow(*this, kDetails, ui::textOf("company.membaer.jop"), 400, "——");
    contribution_ = ui::addDetailRow(*this, kDetails, ui::textOf("lchar_lei_ji_gong_xian") + "：", 360, "0");
    ui::addDetailCaption(*this, kDetails, ui::textOf("company.membaer.permission"), 320);
    rights_ = ui::createLabel({.size = 16,
                               .color = COLOR::FONT2,
                               .dimensions = {kWrap, 84},
                               .anchor = Anchor::topLeft,
                               .pos = {kFieldsX, 302},
                               .parent = this});
    ui::addDetailCaption(*this, kDetails, ui::textOf("company.membaer.sign"), 196);
    sign_ = ui::createLabel({.txt = "——",
                             .size = 16,
                             .color = COLOR::FONT2,
                             .dimensions = {kWrap, 60},
                             .anchor = Anchor::topLeft,
                             .pos = {kFieldsX, 178},
                             .parent = this});

    // The buttons get no position here: `manage_` is placed at the end of the constructor, the
    // other two by `placeButtons`.
    const auto button = [this](std::string_view key, std::function<void()> onTap) -> Button& {
        return ui::createButton({.stem = "common/btn/a_normalbtn",
                                 .font = {{.txt = ui::textOf(key), .size = 22, .color = COLOR::FONT4}},
                                 .parent = this},
                                onRelease(std::move(onTap)));
    };
    friend_ = button("company.membaer.friend", [this] {
        playEffect(Effect::NormalCommit);
        if (member_)
            FriendLogic::inviteFromElsewhere(member_->memberId);
    });
    chat_ = button("lchar_si_liao", [this] {
        playEffect(Effect::NormalCommit);
        if (member_)
            logic_.fun_Chat(member_->memberId, member_->name);
    });
    manage_ = button("company.summary.manage", [this, onManage = std::move(onManage)] {
        playEffect(Effect::NormalCommit);
        // `manage_` can be visible to a president before any member is shown, so this test keeps
        // an unset tag from being passed on. The tag is the member's `id`, whereas the friend and
        // chat buttons use `memberId`.
        if (member_)
            onManage(manage_->tag());
    });
    // Whether the member is the player is not known yet, so these two stay hidden until
    // `placeButtons` can decide.
    friend_->setVisible(false);
    chat_->setVisible(false);
    manage_->setPosition(kManage);
    manage_->setVisible(isPresident());
}

void CompanyMemberInfoLayer::update_UI(const CompanyController::Member& member) {
    // A null member leaves the panel as it is, so callers may pass the result of a lookup that
    // found nothing.
    if (!member)
        return;
    member_ = member;
    name_->setText(member->name);
    // A member without `purviewInfo` gets empty texts, which also clear the rank and rights of the
    // member shown before.
    rank_->setText(member->purviewInfo ? member->purviewInfo->name : "");
    rights_->setText(member->purviewInfo ? member->purviewInfo->remark : "");
    contribution_->setText(member->contribution);
    sign_->setText(member->sign);
    vip_->setPicture(fmt::format("vip_ui/s_vip_{}.png", member->vipLevel));
    // The member's own card data come first, and the static row for `cardId` stands in when there
    // are none. If that row is not found either, no refresh takes place.
    if (member->cardInfo)
        card_->fun_Refresh(*member->cardInfo);
    else if (const CardRow* row = staticData().CardData.find(member->cardId))
        card_->fun_Refresh(*row);
    card_->show_combat(false);
    // Has to follow each change of member, because the manage button hands on this tag and not the
    // `id` in `member_`.
    manage_->setTag(member->id);
    placeButtons();
}

// Needs `member_` to be set, so `update_UI` calls it only after storing the member. For the
// player's own entry all three buttons are hidden, though two are still positioned.
void CompanyMemberInfoLayer::placeButtons() {
    const bool self = member_->memberId == userInfo().memberId;
    const bool manages = isPresident() && !self;
    manage_->setVisible(manages);
    friend_->setVisible(!self);
    chat_->setVisible(!self);
    // Both layouts are centred on x = 270. With the manage button the three stand at 120, 270 and
    // 420; without it chat moves to 420 - 75 = 345 and friend to 195.
    const double right = manages ? kManage.x - kButtonPitch : kManage.x - kButtonPitch / 2;
    chat_->setPosition(right, kButtonsY);
    friend_->setPosition(right - kButtonPitch, kButtonsY);
}

} // namespace qm
