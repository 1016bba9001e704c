/*
 * Draws one tile of the card book and rebuilds it whole for each card it is given. The book's mode
 * and look add a hire price or the sea battle's health and energy, and decide when a card is
 * barred from being picked. A tap asks the handler to take the card, and the tile marks itself
 * when the answer is true. The mark and the button's touch are always changed together.
 */
#include "game/views/layers/lineup/SelectHelperBookItem.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/views/public/item/HeroTile.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/StarRow.h"
#include "platform/native/ui/Toast.h"
#include "rules/SeaRules.h"

namespace qm {
namespace {

using namespace heroTile;

constexpr Vec2 kPrice{0, -6};
constexpr Vec2 kPower{0, -46};
constexpr Size kFigureStrip{112, 20};
constexpr Vec2 kHealthBar{0, -84};
constexpr Vec2 kEnergyBar{0, -94};

void addStrip(Node& tile, Vec2 place) {
    ui::createNineSlice({.pic = "common/cards_book/strip.png", .size = kFigureStrip, .pos = place, .parent = &tile});
}

} // namespace

void SelectHelperBookItem::fun_Refresh(const CardInfo& card, bool selected) {
    // The old children go first, and card_ is set before anything is drawn, because the methods
    // below all read it.
    removeAllChildren();
    card_ = &card;
    addFace();
    addFigures();
    if (mode_ == BookMode::Friend)
        initHireGold();
    if (look_ == BookLook::Sea)
        addSeaState();

    // The mark is added last so that it lies over the face and figures. refreshSelect() needs both
    // mark and button, so it closes the method.
    mark_ = add<Sprite>("common/card_s.png");
    mark_->addAt<Sprite>(mark_->size().center(), isHired() ? "task_ui/res/over_pic.png" : "common/clear_cheng.png");
    refreshSelect(selected || isHired());
}

void SelectHelperBookItem::resetSelect(const CardInfo& card) {
    // A tile that has had no card yet is left alone. A hired friend keeps its mark even when the
    // card is given back.
    if (card_ && card_->id == card.id)
        refreshSelect(isHired());
}

bool SelectHelperBookItem::isHired() const {
    // Hire bars a friend in the campaign look alone; in the sea look the same flag makes the card
    // free and it can still be picked.
    return look_ == BookLook::Campaign && mode_ == BookMode::Friend && card_->isHire;
}

bool SelectHelperBookItem::isDead() const {
    // A card with no current health recorded counts as dead, just like one at 0.
    return look_ == BookLook::Sea && card_->seaCurHp.value_or(0) <= 0;
}

void SelectHelperBookItem::addSeaState() {
    const auto bar = [this](std::string_view picture, Vec2 place, double share) {
        ui::createSprite({.pic = "sea/bar_bg.png", .pos = place, .parent = this});
        // The share is held between 0 and 1, so a value above its maximum still fills the bar to
        // 100 and no further.
        ui::createLoadingBar({.pic = picture, .pos = place, .parent = this})
            .setPercent(100 * std::clamp(share, 0.0, 1.0));
    };
    // A missing or zero maximum gives an empty bar instead of a division by zero. The cast keeps
    // the fraction: 300 of 1200 is 0.25, a bar at 25 percent.
    const double health = card_->seaHp.value_or(0) > 0 ? double(card_->seaCurHp.value_or(0)) / *card_->seaHp : 0;
    bar("sea/hp_bar.png", kHealthBar, health);
    bar("sea/energy_bar.png", kEnergyBar, card_->seaEnergy.value_or(0) / static_cast<double>(kSeaFullEnergy));
    if (!isDead())
        return;
    ui::createSprite({.pic = "sea/dead_cover.png", .scale = kScale, .parent = this});
    ui::createSprite({.pic = "sea/death.png", .pos = kPortrait, .parent = this});
}

void SelectHelperBookItem::addFace() {
    const std::string frame = formatText("common/card_bg/card_bg_big_%d.png", card_->type);
    // The disabled picture is the same frame, so a tile that can't be tapped is told by its mark
    // or cover, not by its face.
    button_ = ui::createButton({.norPic = frame, .disPic = frame, .scale = kScale, .parent = this},
                               onRelease([this] { tapped(); }));
    ui::createSprite({.pic = portraitPath(card_->image), .pos = kPortrait, .scale = kScale, .parent = this});
    ui::createSprite({.pic = formatText("common/job_icon/style%d_icon.png", card_->basicAttr),
                      .pos = kJob,
                      .scale = kJobScale,
                      .parent = this});
    ui::createLabel({.txt = card_->name,
                     .size = kNameSize,
                     .color = COLOR::BLACK,
                     .maxWidth = kNameWidth,
                     .pos = kName,
                     .parent = this});
}

void SelectHelperBookItem::addFigures() {
    Sprite& badge = ui::createSprite({.pic = "top_ui/level_bg.png", .pos = kLevel, .scale = 0.8, .parent = this});
    ui::createLabelBMFont(
        {.font = "fonts/level_num.fnt", .txt = card_->level, .pos = badge.size().center(), .parent = &badge});

    addStarsAround(*this, std::min(card_->star, kTopStar), {0, kStarsY}, kStarPitch, kStarScale);

    // The strip comes before icon and number, which have to lie on it. Those two are made at the
    // same point and then set side by side.
    addStrip(*this, kPower);
    Node& icon = ui::createSprite({.pic = "common/a_power_icon.png", .pos = kPower, .scale = 0.6, .parent = this});
    Node& power = ui::createLabelBMFont(
        {.font = "fonts/power_num.fnt", .txt = card_->cardCombat, .pos = kPower, .scale = 0.45, .parent = this});
    ui::adjustCenterX({&icon, &power}, 0, 2);
}

void SelectHelperBookItem::initHireGold() {
    addStrip(*this, kPrice);
    // An already hired friend costs nothing in the sea look, matching the rule in tapped(), and no
    // price is drawn.
    if (look_ == BookLook::Sea && card_->isHire) {
        ui::createLabel({.language = "sea.hire.free", .size = 16, .pos = kPrice, .parent = this});
        return;
    }
    Node& coin = ui::createSprite({.pic = "train_ui/coin_icon.png", .pos = kPrice, .scale = 0.55, .parent = this});
    Node& price = ui::createLabel({.txt = card_->levelInfo->needGold, .size = 16, .pos = kPrice, .parent = this});
    ui::adjustCenterX({&coin, &price}, 0, 2);
}

void SelectHelperBookItem::refreshSelect(bool selected) {
    mark_->setVisible(selected);
    // Touch also needs a handler, so tapped() can't run without one to call.
    button_->setTouchEnabled(!selected && !isDead() && handler_);
}

void SelectHelperBookItem::tapped() {
    playEffect(Effect::NormalCommit);
    // The shortfall is what the toast names: a price of 500 with 320 gold gives 180. At 0 or below
    // the player can pay. The price is read for the player's own cards too, so every card shown
    // needs its levelInfo.
    const Amount missing = card_->levelInfo->needGold - userInfo().gold;
    const bool free = look_ == BookLook::Sea && card_->isHire;
    if (mode_ == BookMode::Friend && !free && missing > 0)
        ui::pop::show(zq::text("task.helper.goldlack") + std::to_string(missing));
    else if (handler_(*card_, toWorld({})))
        refreshSelect(true);
}

} // namespace qm
