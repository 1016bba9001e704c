/*
 * Plays the reveal of a hero in stages. A picture flies in and fades to uncover the card, and a
 * tap then either closes the popup, if the hero was already owned, or swaps the card for the
 * animated figure with a confirm button. The stage field decides what a tap does, so each step
 * must set it in time. An id without a row in the card table still goes through the stages, but
 * without card or figure.
 */
#include "game/views/layers/train/CardFragmentGet.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/BattleFiles.h"
#include "game/views/layers/train/TrainEffect.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "game/views/scene/GameScene.h"
#include "platform/core/Diagnostics.h"
#include "platform/engine/animation/Skeleton.h"

#include <algorithm>
#include <tuple>

namespace qm {
namespace {

constexpr int kAboveTutorial = 50;
constexpr Vec2 kCardStart{-300, -180};
constexpr Vec2 kOwnedLine{0, -226};
constexpr Vec2 kBanner{0, 250};
constexpr Vec2 kFeet{0, -110};
constexpr Vec2 kNamePlate{0, -168};
constexpr Vec2 kOkButton{0, -252};
// Star counts from 1 to this number have a text of their own; higher ones share a general text.
constexpr int kOwnedTexts = 3;
/// The card shows no level, so its stars come down towards the badge's place.
constexpr Vec2 kStarsLower{0, -25};

} // namespace

CardFragmentGet& CardFragmentGet::create(int cardId, bool alreadyOwned) {
    auto& popup = gameManager().gameScene->layer->addAt<CardFragmentGet>(kDesignSize.center(), cardId, alreadyOwned);
    popup.setZOrder(kAboveTutorial);
    return popup;
}

// An unknown id gives a blank row, recognised later by its sysId of 0, so cardInfo_ can be a
// reference in either case.
CardFragmentGet::CardFragmentGet(int cardId, bool alreadyOwned)
    : cardInfo_(staticData().CardData.orBlank(cardId)), alreadyOwned_(alreadyOwned) {
    blockTouches().ended = [this](const Touch&) { onTap(); };
    action_start();
}

void CardFragmentGet::action_start() {
    Sprite& backdrop = ui::addBackdrop(*this, "train_ui/character_bg.jpg");
    backdrop.setPosition({});
    auto& radiance = add<Sprite>("train_ui/radiancy.png");
    for (Sprite* picture : {&backdrop, &radiance}) {
        picture->setOpacity(0);
        picture->run(act::fadeIn(1));
    }
    // It lies at z 1 because the card is added halfway through, at the flight's end, and has to
    // appear beneath it. The fade then uncovers the card. Taps count only after that, about two
    // seconds in.
    auto& white =
        ui::createSprite({.pic = "train_ui/car_gc.png", .pos = kCardStart, .scale = 0.4, .parent = this, .z = 1});
    white.run(act::sequence({act::parallel({act::moveTo(1, {}), act::scaleTo(1, 1), act::rotateBy(1, 360)}),
                             act::call([this, &radiance] {
                                 action_rotateby(radiance);
                                 shows_cardInfo();
                             }),
                             act::fadeOut(1), act::call([this] { stage_ = Stage::Card; })}));
}

void CardFragmentGet::shows_cardInfo() {
    card_ = add();
    if (cardInfo_.sysId != 0) {
        auto& card = card_->add<CardSpriteDetial>();
        card.fun_Refresh(cardInfo_);
        card.initStar(cardInfo_.star);
        // Shifts each star from where initStar has put it, so this has to follow that call.
        for (const Handle<Sprite>& star : card.imgStars)
            star->setPosition(star->position() + kStarsLower);
        card.image_bg->setTouchEnabled(false);
    }
    if (alreadyOwned_) {
        // The count is raised to at least 1: 0 stars gives the key ending in 1, 2 stars the one
        // ending in 2, and 4 stars takes "train.owned".
        const std::string key = cardInfo_.star > kOwnedTexts
                                    ? "train.owned"
                                    : formatText("lchar_yi_jing_yong_you%d", std::max(cardInfo_.star, 1));
        ui::createLabel(
            {.language = key, .color = COLOR::FONT7, .stroke = 2, .pos = kOwnedLine, .parent = card_.get()});
    }
}

void CardFragmentGet::onTap() {
    // Taps during the opening do nothing. Once the figure stage is reached they do nothing either,
    // which leaves the button as the way out.
    if (stage_ == Stage::Card)
        alreadyOwned_ ? close() : show_armatures();
}

void CardFragmentGet::show_armatures() {
    // Set before anything is added, so that a further tap cannot build this stage twice.
    stage_ = Stage::Figure;
    removeNode(card_);
    addAt<Sprite>(kBanner, "train_ui/havehero.png");
    addAt<Sprite>(kNamePlate, "common/sort/a_filter_s.png");
    ui::createLabel({.txt = cardInfo_.name,
                     .size = 28,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .maxWidth = 230,
                     .pos = kNamePlate,
                     .parent = this});
    ui::addWindowButton(*this, zq::text("lchar_que_ding"), kOkButton, onRelease([this] {
        playEffect(Effect::NormalCommit);
        close();
    }));
    if (cardInfo_.sysId == 0)
        return;
    const std::string image = std::to_string(cardInfo_.image);
    // The figure is added only when its files are ready. The banner, name and button are in place
    // before that and do not wait for it.
    ArmatureManager::fun_Instance().fun_AsyncParseArmatureFiles({{kFigureFolder, image}}, Keep::Temporary, *this,
                                                                [this, image] {
                                                                    auto& figure = addAt<Skeleton>(kFeet, image);
                                                                    figure.setScale(0.8);
                                                                    figure.setSpeed(0.4);
                                                                    figure.play("ready", Skeleton::Play::Loop);
                                                                });
}

void CardFragmentGet::close() {
    // The listener is emptied before it runs, so it cannot run a second time if it leads back
    // here. Its outcome is ignored, and the popup is removed after it.
    if (onClose_)
        std::ignore = guarded(std::exchange(onClose_, {}));
    removeFromParent();
}

} // namespace qm
