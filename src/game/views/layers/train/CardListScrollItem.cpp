/*
 * Builds the row of a hero list from free functions that place the card face, stars and badge at
 * fixed points, so that other rows can share the same layout. The row's constructor runs them in
 * turn, hides the badge, and fills in the power and stars through fun_refreshCombat, the same path
 * that later changes take. It keeps handles only to the parts that change afterwards. The CardInfo
 * is held by reference and read again by update_imgMsg, so it must outlive the row.
 */
#include "game/views/layers/train/CardListScrollItem.h"

#include "frame/ui/Factories.h"
#include "game/data/card/CardInfo.h"
#include "game/data/card/Training.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/StarRow.h"
#include "platform/native/ui/ZoomScrollView.h"

#include <utility>

namespace qm {
namespace {

constexpr Vec2 kMiddle{197, 50};
constexpr Vec2 kCard{54, 50};
constexpr Vec2 kName{108, 68};
constexpr Vec2 kFirstStar{120, 30};
constexpr Vec2 kLevel{350, 66};
constexpr Vec2 kPowerIcon{270, 28};
constexpr Vec2 kBadge{90, 82};
constexpr Vec2 kTeamMark{288, 66};

} // namespace

// Item ids count from 1, so the id equal to the number of entries is still a real row: with 3
// entries, item 3 is filled and item 4 is vacant. std::cmp_greater compares the two integers by
// value even if one is signed and the other is not.
bool markIfEmpty(ui::ZoomItem& item, std::size_t entries) {
    item.isEmpty(std::cmp_greater(item.id(), entries));
    if (item.isEmpty())
        item.addAt<Sprite>(kMiddle, "train_ui/vacant_row.png");
    return item.isEmpty();
}

CardSprite& addHeroRowFace(Node& row, std::string_view ground, const CardRow& hero, int frameType) {
    row.addAt<Sprite>(kMiddle, ground);
    auto& card = row.addAt<CardSprite>(kCard);
    card.initCard(frameType, hero.image, hero.coordinateCalc);
    card.setScale(1.12);
    ui::createLabel({.txt = hero.name,
                     .size = 26,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .maxWidth = 144,
                     .anchor = Anchor::left,
                     .pos = kName,
                     .parent = &row});
    return card;
}

Node& addHeroRowStars(Node& row, int stars) {
    Node& line = row.addAt(kFirstStar);
    addStars(line, stars, {}, 26, 0.95);
    return line;
}

Node& addHeroRowBadge(Node& row) {
    return row.addAt<Sprite>(kBadge, "top_ui/msg_new.png");
}

// The reference_wrapper parameter refuses a temporary CardInfo, which would leave the cardInfo
// member dangling.
CardListScrollItem::CardListScrollItem(std::reference_wrapper<const CardInfo> kept) : cardInfo(kept) {
    const CardInfo& card = cardInfo;
    cardSprite_ = addHeroRowFace(*this, "common/scroll/a_list0_n.png", *card.cardInfo, card.type);
    addAt<Sprite>(kLevel, "top_ui/level_bg.png");
    // No handle is kept to the level, so the refresh methods leave it as it was built.
    ui::createLabelBMFont({.font = "fonts/level_num.fnt", .txt = card.level, .pos = kLevel, .parent = this});
    addAt<Sprite>(kPowerIcon, "common/a_power_icon.png");
    combat_ = ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                                     .anchor = Anchor::left,
                                     .pos = kPowerIcon + Vec2(18, 0),
                                     .scale = 0.75,
                                     .parent = this});
    imgMsg_ = addHeroRowBadge(*this);
    imgMsg_->setVisible(false);
    // Runs last because it writes into combat_, which must exist by then. Passing the star count
    // makes it build the first row of stars as well.
    fun_refreshCombat(card.cardCombat, card.star);
}

void CardListScrollItem::update_imgMsg() {
    imgMsg_->setVisible(canImprove(cardInfo));
}

// Without a star count the stars on show stay. With one, the old row of stars is removed before
// the new one is made, so repeated calls do not stack them.
void CardListScrollItem::fun_refreshCombat(int combat, std::optional<int> stars) {
    combat_->setText(combat);
    if (stars) {
        removeNode(imgStars_);
        imgStars_ = addHeroRowStars(*this, *stars);
    }
}

void CardListScrollItem::update_cardSpriteBg() {
    cardSprite_->update_bg();
}

// The old mark goes first, whatever the new team, so that a change from team 1 to team 2 leaves
// one mark, and 0 leaves none.
void CardListScrollItem::fun_initTeamIndex(int team) {
    removeNode(teamMark_);
    if (team != 0)
        teamMark_ = addAt<Sprite>(kTeamMark, formatText("common/a_teammark_%d.png", team));
}

} // namespace qm
