/*
 * Builds the detail card once, with blank texts, and afterwards changes texts, pictures and
 * visibility in place. The constructor makes everything but the experience bar, which `init_Exp`
 * adds for those who want it, so the code that touches the bar checks for it. Both `fun_Refresh`
 * methods go through `showForm` for what a form alone decides; the one for an owned card then puts
 * the card's own figures over that.
 */
#include "game/views/public/node/CardSpriteDetial.h"

#include "frame/ui/Factories.h"
#include "game/data/card/CardInfo.h"
#include "game/views/public/node/CardSprite.h"

namespace qm {
namespace {

constexpr Vec2 kPortrait{0, 32};
constexpr Vec2 kName{0, -98};
constexpr double kNameWidth = 150;
constexpr Vec2 kLevel{-100, -98};
constexpr Vec2 kFirstStar{-100, -64};
constexpr double kStarStep = 26;
constexpr Vec2 kExpBar{0, -121};
constexpr Vec2 kBattlePoint{-100, 152};
constexpr Vec2 kFirstAttribute{-108, -139};
constexpr Vec2 kAttributeStep{116, -20};
constexpr Color kExpColor{23, 166, 0};

std::string framePath(int type) {
    return formatText("common/card_bg/card_bg_%d.png", type);
}

} // namespace

CardSpriteDetial::CardSpriteDetial() {
    image_bg = add<ImageView>(framePath(1));
    image_bg->setTouchEnabled(true);
    // Taken once, from the first frame picture. `localBounds` centres this size on the origin, and
    // `showForm` changes the picture without measuring again.
    setSize(image_bg->size());
    setCascadeOpacity(true);
    portrait_ = ui::createSprite({.pos = kPortrait, .scale = 1.05, .parent = this});
    addAt<Sprite>(kName, "common/card_bg/card_name_bg.png");
    name_ = ui::createLabel({.txt = "--", .color = COLOR::BLACK, .maxWidth = kNameWidth, .pos = kName, .parent = this});
    addLevel();
    addBattlePoint();
    addAttributes();
}

void CardSpriteDetial::addLevel() {
    levelBadge_ = addAt<Sprite>(kLevel, "top_ui/level_bg.png");
    // A child of the badge, so that hiding the badge hides the number with it.
    level_ = levelBadge_->addAt<BitmapLabel>(levelBadge_->size().center(), "fonts/level_num.fnt", "0");
    Vec2 place = kFirstStar;
    // The five stars are made here, at x from -100 to 4, and `initStar` merely shows or hides
    // them.
    for (Handle<Sprite>& star : imgStars) {
        star = addAt<Sprite>(place, "common/card_star.png");
        place.x += kStarStep;
    }
    initStar(0);
}

void CardSpriteDetial::addBattlePoint() {
    // An empty node that holds icon and number, so that one `setVisible` covers both.
    battlePointLine_ = addAt(kBattlePoint);
    ui::createSprite({.pic = "common/a_power_icon.png", .scale = 1.2, .parent = battlePointLine_.get()});
    battlePoint_ = ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                                          .txt = "0",
                                          .anchor = Anchor::left,
                                          .pos = {20, 0},
                                          .scale = 0.7,
                                          .parent = battlePointLine_.get()});
}

void CardSpriteDetial::addAttributes() {
    // Captions for the blank card; `showAttributes` replaces the whole text of each label, caption
    // included.
    constexpr const char* kBlank[] = {"card.attr.attack", "card.attr.defence", "card.attr.health", "card.attr.speed"};
    for (int i = 0; i < std::ssize(attributes_); ++i) {
        // Two to a row: index 3 is row 1, column 1, and lands at (-108 + 116, -139 - 20), which is
        // (8, -159).
        const auto [row, column] = std::div(i, 2);
        attributes_[i] =
            ui::createLabel({.txt = zq::text(kBlank[i]) + "0",
                             .size = 15,
                             .anchor = Anchor::left,
                             .pos = kFirstAttribute + Vec2(column * kAttributeStep.x, row * kAttributeStep.y),
                             .parent = this});
    }
}

void CardSpriteDetial::init_Exp() {
    expBackground_ = addAt<Sprite>(kExpBar, "common/card_bg/cardexp_bg.png");
    expBackground_->setScaleX(1.7);
    expbar = addAt<Progress>(kExpBar, "common/pic_progress_bar.png");
    expbar->setScale(182, 1.3);
    expbar->setColor(kExpColor);
}

void CardSpriteDetial::show_combat(bool shown) {
    if (expbar)
        expbar->setPercent(100);
    battlePointLine_->setVisible(shown);
}

void CardSpriteDetial::initStar(int count) {
    // The count falls with each star: 3 shows the first three, 0 or less shows none, and more than
    // 5 shows all five.
    for (const Handle<Sprite>& star : imgStars)
        star->setVisible(count-- > 0);
}

void CardSpriteDetial::fun_Refresh(const CardInfo& card, std::optional<int> battlePoint) {
    // The card must have its row; the pointer is not checked.
    const CardRow& row = *card.cardInfo;
    showForm(row);
    level_->setText(card.level);
    initStar(card.star);
    // A fixed share outside 0 to 100 is passed over for the card's own, so `show_Exp(-1)` undoes
    // an earlier one.
    if (expbar)
        expbar->setPercent(fixedExp_ && *fixedExp_ >= 0 && *fixedExp_ <= 100 ? *fixedExp_ : card.cardExpPercent);
    // Without filled data, the form's base attributes from `showForm` stay on show.
    if (card.FillData)
        showAttributes(card.hp, card.power, card.intellectual, card.agility);
    if (battlePoint)
        battlePoint_->setText(*battlePoint);
    else
        battlePointLine_->setVisible(false);
}

void CardSpriteDetial::fun_Refresh(const CardRow& row) {
    showForm(row);
    for (const Handle<Node>& view : {levelBadge_, expBackground_, battlePointLine_}) {
        // The bar's background is empty unless `init_Exp` has run.
        if (view)
            view->setVisible(false);
    }
}

void CardSpriteDetial::showForm(const CardRow& row) {
    image_bg->setPicture(framePath(row.type));
    portrait_->setPicture(portraitPath(row.image));
    name_->setText(row.name);
    showAttributes(row.health, row.power, row.intellectual, row.agility);
}

// The order here fixes the places: health and power in the upper row, intellect and agility in the
// lower.
void CardSpriteDetial::showAttributes(double health, double power, double intellect, double agility) {
    attributes_[0]->setText(zq::text("card.attr.health") + numberText(health));
    attributes_[1]->setText(zq::text("card.attr.power") + numberText(power));
    attributes_[2]->setText(zq::text("card.attr.intellect") + numberText(intellect));
    attributes_[3]->setText(zq::text("card.attr.agility") + numberText(agility));
}

} // namespace qm
