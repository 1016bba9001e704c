/*
 * Draws a team slot from child nodes that the constructor makes once; a refresh only changes their
 * pictures, texts and visibility. The card's data comes from a `CardRow`, which is read during the
 * call and not kept.
 */
#include "game/views/public/node/TeamCardSprite.h"

#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"
#include "rules/tables/CardRows.h"

namespace qm {
namespace {

// These places are offsets from the middle of the card.
constexpr Vec2 kPortrait{0, 17};
constexpr Vec2 kName{0, -120};
constexpr double kNameWidth = 180;
constexpr Vec2 kLevel{-78, -80};
constexpr Vec2 kJobIcon{76, 112};
constexpr Vec2 kSupportMark{62, -80};
constexpr Vec2 kLeaderTag{-74, 102};

std::string framePath(int type) {
    return formatText("common/card_bg/card_bg_big_%d.png", type);
}

} // namespace

TeamCardSprite::TeamCardSprite() {
    frame_ = add<Sprite>(framePath(1));
    // The size is taken once from frame 1 and serves `localBounds`; a later frame picture does not
    // change it.
    setSize(frame_->size());
    portrait_ = addAt<Sprite>(kPortrait, portraitPath(1));
    name_ = ui::createLabel(
        {.txt = "--", .size = 18, .color = COLOR::BLACK, .maxWidth = kNameWidth, .pos = kName, .parent = this});
    addAt<Sprite>(kLevel, "top_ui/level_bg.png");
    level_ = ui::createLabel({.txt = "1", .size = 24, .stroke = 2, .pos = kLevel, .parent = this});
    jobIcon_ = addAt<Sprite>(kJobIcon);
    emptySlot_ = add<Sprite>("cards/player/card_none.png");
    supportMark_ = addAt<Sprite>(kSupportMark, "common/a_support.png");
    supportMark_->setVisible(false);
}

void TeamCardSprite::fun_RefreshWidthCardInfo(const CardRow* row, bool isSupport, std::optional<int> cardLevel) {
    emptySlot_->setVisible(!row);
    // An empty slot leaves the former card's texts and pictures as they were, so `emptySlot_` has
    // to cover them.
    if (!row)
        return;
    // There is no table of jobs, so the card's own grade and class stand in.
    frame_->setPicture(framePath(row->type));
    jobIcon_->setPicture(formatText("common/job_icon/style%d_icon.png", row->basicAttr));
    portrait_->setPicture(portraitPath(row->image));
    name_->setText(row->name);
    // Only an absent level falls back to the row; a given level of 0 is shown as 0.
    level_->setText(cardLevel.value_or(row->level));
    supportMark_->setVisible(isSupport);
}

void TeamCardSprite::fun_initLeaderCardTag() {
    // Each call adds a new sprite and label and keeps no handle to them, so call it once for a
    // card.
    constexpr double kScale = 1.2;
    ui::createSprite({.pic = "common/a_teamcheck1.png", .pos = kLeaderTag, .scale = kScale, .parent = this});
    ui::createLabel({.language = "lchar_ling_xiu",
                     .size = 24,
                     .color = COLOR::FONT7,
                     .dimensions = {40, 50},
                     .pos = kLeaderTag + Vec2(10, 8),
                     .scale = kScale,
                     .parent = this})
        .setOutline(2, COLOR::FONT4);
}

} // namespace qm
