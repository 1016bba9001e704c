/*
 * Builds the friend detail panel once with placeholder texts, then refills the same nodes for each
 * friend it is given. The constructor lays out the backdrop and the card, and addIdentity and
 * addWish add the labels and pictures; handles are kept just for the nodes that change, not for
 * the captions. update_PlayerInfoLayer writes through those handles unchecked, so each must be set
 * during construction. The gift count comes from the shared friendInfo() data rather than from the
 * friend passed in.
 */
#include "game/views/layers/friends/PlayerInfoLayer.h"

#include "frame/ui/Factories.h"
#include "game/data/friend/FriendMainInfo.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "util/Format.h"

namespace qm {
namespace {

// Positions count from the panel's lower left corner, where the backdrop is anchored, so they must
// stay within 534 x 404.
constexpr Vec2 kCard{140, 222};
constexpr double kCardScale = 0.85;
constexpr double kColumn = 276;
constexpr double kNameY = 372;
constexpr Vec2 kVip{486, 372};
constexpr double kCompanyY = 332;
constexpr double kSignatureY = 270;
constexpr double kWishCaptionY = 178;
constexpr Vec2 kWishIcon{312, 122};
constexpr double kWishTextX = 356;
constexpr double kWishRemarkWrap = 125;
// Shares x 140 with the card, which keeps the count in line beneath it.
constexpr Vec2 kGiftCount{140, 28};

} // namespace

PlayerInfoLayer::PlayerInfoLayer() {
    setSize(kSize);
    ui::createNineSlice({.pic = "friendsui/info_bg.png", .size = kSize, .anchor = Anchor::bottomLeft, .parent = this});
    card_ = addAt<CardSpriteDetial>(kCard);
    card_->setScale(kCardScale);
    card_->init_Exp();
    // A fixed 100; update_PlayerInfoLayer refreshes the card but does not call show_Exp again.
    card_->show_Exp(100);
    addIdentity();
    addWish();
    // The blank text stands until the first update, which needs no friend to put the real numbers
    // here.
    giftCount_ = ui::createLabel(
        {.txt = zq::text("friend.gifts.blank"), .size = 20, .color = COLOR::FONT1, .pos = kGiftCount, .parent = this});
}

// The name is limited to 160 from x 276, so it ends by 436 and leaves room for the VIP badge
// centred on 486.
void PlayerInfoLayer::addIdentity() {
    name_ = ui::createLabel({.txt = "--",
                             .size = 22,
                             .color = COLOR::FONT1,
                             .maxWidth = 160,
                             .anchor = Anchor::left,
                             .pos = {kColumn, kNameY},
                             .parent = this});
    ui::createSprite({.pic = "top_ui/vipicon_bg.png", .pos = kVip, .parent = this});
    vip_ = ui::createSprite({.pic = "vip_ui/s_vip_0.png", .pos = kVip, .scale = 0.5, .parent = this});

    ui::createLabel({.txt = zq::text("lchar_gong_si") + "：",
                     .size = 18,
                     .color = COLOR::FONT5,
                     .anchor = Anchor::left,
                     .pos = {kColumn, kCompanyY},
                     .parent = this});
    company_ = ui::createLabel({.txt = "--",
                                .size = 22,
                                .color = COLOR::FONT1,
                                .maxWidth = 240,
                                .anchor = Anchor::left,
                                .pos = {kColumn, kCompanyY - 28},
                                .parent = this});
    ui::createLabel({.language = "company.membaer.sign",
                     .size = 18,
                     .color = COLOR::FONT5,
                     .anchor = Anchor::left,
                     .pos = {kColumn, kSignatureY},
                     .parent = this});
    // Wraps at 210 and hangs from its top edge at 270 - 14 = 256, so further lines grow down
    // towards the wish caption at 178.
    signature_ = ui::createLabel({.txt = "--",
                                  .size = 18,
                                  .color = COLOR::FONT1,
                                  .dimensions = {210, 0},
                                  .anchor = Anchor::topLeft,
                                  .pos = {kColumn, kSignatureY - 14},
                                  .parent = this});
}

void PlayerInfoLayer::addWish() {
    ui::createLabel({.txt = zq::text("lchar_hao_you_xu_yao") + "：",
                     .size = 18,
                     .color = COLOR::FONT5,
                     .anchor = Anchor::left,
                     .pos = {kColumn, kWishCaptionY},
                     .parent = this});
    ui::createSprite({.pic = "bag_ui/samplebox_bg.jpg", .pos = kWishIcon, .scale = 0.6, .parent = this});
    wishIcon_ = ui::createSprite({.pic = "props/1.png", .pos = kWishIcon, .scale = 0.6, .parent = this});
    // Only the icon is hidden. Its backdrop stays, so a friend without a wish shows an empty box,
    // and the picture loaded above is never seen before a real one replaces it.
    wishIcon_->setVisible(false);
    wishName_ = ui::createLabel({.txt = "--",
                                 .size = 18,
                                 .color = COLOR::FONT1,
                                 .maxWidth = 170,
                                 .anchor = Anchor::left,
                                 .pos = {kWishTextX, kWishIcon.y + 22},
                                 .parent = this});
    wishRemark_ = ui::createLabel({.txt = "--",
                                   .size = 16,
                                   .color = COLOR::FONT3,
                                   .dimensions = {kWishRemarkWrap, 0},
                                   .anchor = Anchor::topLeft,
                                   .pos = {kWishTextX, kWishIcon.y + 8},
                                   .parent = this});
}

// Without a friend the texts, card and wish keep what they last showed; a caller that wants them
// cleared gets no help from a null pointer.
void PlayerInfoLayer::update_PlayerInfoLayer(const FriendInfo* friendInfo) {
    if (friendInfo) {
        name_->setText(friendInfo->name);
        vip_->setPicture(formatText("vip_ui/s_vip_%d.png", friendInfo->vipLevel));
        const FriendDetail& detail = friendInfo->detail;
        // An empty company or signature gets its own wording, which sets it apart from the "--" of
        // a panel that has had no friend yet.
        company_->setText(detail.companyName.empty() ? zq::text("empty.comany") : detail.companyName);
        signature_->setText(detail.signature.empty() ? zq::text("empty.sign") : detail.signature);
        // A friend whose detail is still to come shows no card and no wish yet.
        card_->setVisible(friendInfo->fill);
        if (friendInfo->fill)
            card_->fun_Refresh(friendInfo->leaderInfo);
        // Both outcomes write every wish node, so the wish of the friend shown before can't
        // linger: a null wish hides the icon, puts "--" for the name and empties the remark.
        const PropsRow* wish = friendInfo->askedProp;
        wishIcon_->setVisible(wish != nullptr);
        if (wish)
            wishIcon_->setPicture(formatText("props/%s.png", wish->pic));
        wishName_->setText(wish ? wish->name : "--");
        wishRemark_->setText(wish ? wish->remark : "");
    }
    const FriendMainInfo& friends = qm::friendInfo();
    giftCount_->setText(ui::textOf("friend.gifts", friends.helpNum, friends.helpSumNum));
}

} // namespace qm
