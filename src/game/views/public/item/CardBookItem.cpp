#include "game/views/public/item/CardBookItem.h"

#include "frame/ui/Factories.h"
#include "game/data/bag/CardFeeding.h"
#include "game/data/card/CardInfo.h"
#include "game/views/public/layer/CardBookPage.h"
#include "game/views/public/node/StarRow.h"

namespace qm {
namespace {

constexpr Vec2 kArtPlace{0, 26};
constexpr double kArtScale = 0.6;
constexpr Vec2 kLevelPlace{-58, 86};
constexpr Vec2 kJobPlace{58, 86};
constexpr Vec2 kVipPlace{52, 52};
constexpr double kStarsY = -42;
constexpr double kStarPitch = 22;
constexpr Vec2 kNamePlace{0, -89};
constexpr Vec2 kFootPlace{0, -63};
constexpr Size kExpTrack{124, 14};
constexpr Size kExpBar{118, 8};

constexpr Vec2 kFragmentPlace{52, 20};

} // namespace

CardBookEntry CardBookEntry::of(const CardInfo& card) {
    return {.id = card.id,
            .cardType = card.type,
            .image = card.image,
            .name = card.name,
            .cardLevel = card.level,
            .jobType = card.basicAttr,
            .expPercent = qm::expPercent({card.level, card.exp}),
            .star = card.star};
}

CardBookItem::CardBookItem(CardBookEntry& entry, int place, CardBookMode mode, CardBookListener listener)
    : data(entry), mId(place), face_(add()) {
    face_.setCascadeColor(true);
    addFace(std::move(listener));
    addBadges(mode);
    addFooter(mode);
    selectedMark_ = ui::createSprite({.pic = "common/clear_cheng.png", .pos = kArtPlace, .scale = 0.8, .parent = this});
    selectedMark_->setVisible(data.isSelected);
    if (data.isGray || data.isSelected)
        fun_Gray();
}

void CardBookItem::addFace(CardBookListener listener) {
    const std::string frame = formatText("common/card_bg/card_bg_big_%d.png", data.cardType);
    Button& button =
        ui::createButton({.norPic = frame, .selPic = frame, .parent = &face_},
                         [this, listener = std::move(listener)](Node&, TouchPhase phase) {
                             if (listener.onCardTouch)
                                 listener.onCardTouch(*this, phase);
                             else if (phase == TouchPhase::Ended && listener.onCardClick && listener.onCardClick(*this))
                                 fun_Select();
                         });
    button.setScale(kSize.width / button.size().width, kSize.height / button.size().height);
    ui::createSprite(
        {.pic = formatText("cards/player/%d.png", data.image), .pos = kArtPlace, .scale = kArtScale, .parent = &face_});
}

void CardBookItem::addBadges(CardBookMode mode) {
    if (const auto level = mode == CardBookMode::Cards && data.cardLevel ? data.cardLevel : data.level) {
        face_.addAt<Sprite>(kLevelPlace, "top_ui/level_bg.png");
        level_ =
            ui::createLabelBMFont({.font = "fonts/level_num.fnt", .txt = *level, .pos = kLevelPlace, .parent = &face_});
    }
    if (data.jobType) {
        ui::createSprite({.pic = formatText("common/job_icon/style%d_icon.png", *data.jobType),
                          .pos = kJobPlace,
                          .scale = 0.7,
                          .parent = &face_});
    }
    if (data.vipLevel) {
        ui::createSprite({.pic = "top_ui/vipicon_bg.png", .pos = kVipPlace, .scale = 0.7, .parent = &face_});
        ui::createSprite({.pic = formatText("vip_ui/s_vip_%d.png", *data.vipLevel),
                          .pos = kVipPlace,
                          .scale = 0.5,
                          .parent = &face_});
    }
    if (data.icharacter) {
        ui::createSprite({.pic = "common/character_bg.png", .pos = {0, kStarsY + 26}, .scale = 0.8, .parent = &face_});
        trait_ = ui::createLabel({.txt = *data.icharacter, .size = 16, .pos = {0, kStarsY + 26}, .parent = this});
    }
    if (data.fullLevel)
        addAt<Sprite>(kArtPlace, "setting_ui/full_level.png");
    if (data.fragment)
        face_.addAt<Sprite>(kFragmentPlace, "common/piece.png");
}

void CardBookItem::addFooter(CardBookMode mode) {
    const int stars = mode == CardBookMode::Cards ? std::min(data.star, kTopStar) : 0;
    addStarsAround(*this, stars, {0, kStarsY}, kStarPitch, 0.8);
    ui::createLabel({.txt = data.name,
                     .size = 16,
                     .color = COLOR::BLACK,
                     .maxWidth = kExpTrack.width,
                     .pos = kNamePlace,
                     .parent = this});
    if (data.expPercent) {
        ui::createNineSlice(
            {.pic = "common/card_bg/cardexp_bg.png", .size = kExpTrack, .pos = kFootPlace, .parent = this});
        expBar_ = ui::createLoadingBar({.pic = "common/pic_progress_bar.png", .pos = kFootPlace, .parent = this});
        expBar_->setSize(kExpBar);
        expBar_->setColor({23, 166, 0});
        showExp(*data.expPercent);
    } else if (data.teamCombat != 0) {
        Node& icon =
            ui::createSprite({.pic = "common/a_power_icon.png", .pos = kFootPlace, .scale = 0.6, .parent = &face_});
        Node& figure = ui::createLabelBMFont(
            {.font = "fonts/power_num.fnt", .txt = data.teamCombat, .pos = kFootPlace, .scale = 0.4, .parent = &face_});
        ui::adjustCenterX({&icon, &figure}, 0, 2);
    }
}

void CardBookItem::fun_Select() {
    if (const auto* page = dynamic_cast<CardBookPage*>(parent()); page && !page->mSelectedEventEnabled)
        return;
    data.isSelected = !data.isSelected;
    selectedMark_->setVisible(data.isSelected);
    data.isSelected ? fun_Gray() : fun_ShowColor();
}

void CardBookItem::fun_Gray(int level) {
    constexpr int kFullColour = 255;
    constexpr int kGreyTrait = 150;
    face_.setColor({level, level, level});
    // The trait keeps a lighter grey than the rest, so that it stays legible on its dark ground.
    if (trait_)
        trait_->setColor(level == kFullColour ? COLOR::WHITE : Color{kGreyTrait, kGreyTrait, kGreyTrait});
}

void CardBookItem::showLevel(int level) {
    if (level_)
        level_->setText(level);
}

void CardBookItem::showExp(int percent) {
    if (expBar_)
        expBar_->setPercent(percent);
}

} // namespace qm
