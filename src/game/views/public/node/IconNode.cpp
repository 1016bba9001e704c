/*
 * Gives the item icons their common 80 x 80 box, count labels, fragment mark and frame path. Marks
 * and counts carry a higher z than the pictures, so derived nodes may add or replace pictures in
 * any order.
 */
#include "game/views/public/node/IconNode.h"

#include "frame/ui/Factories.h"

namespace qm {
namespace {

// The box reaches 40 from its centre, so a count ends 4 inside the right edge and 3 above the
// bottom.
constexpr Vec2 kCountCorner{36, -37};
constexpr Vec2 kMarkPlace{-26, 26};

} // namespace

IconNode::IconNode() {
    initSize(kSize);
    setCascadeOpacity(true);
}

void IconNode::initFragment() {
    // Only this way sets the flag; a derived node that calls `addFragmentMark` itself leaves it
    // unchanged.
    isFragment = true;
    addFragmentMark();
}

Sprite& IconNode::addFragmentMark() {
    return ui::createSprite({.pic = "common/piece.png", .pos = kMarkPlace, .parent = this, .z = kAbovePictures});
}

void IconNode::intCurNum(std::int64_t count) {
    if (!lbl_num) {
        lbl_num = ui::createLabelBMFont({.font = countFont_,
                                         .anchor = Anchor::bottomRight,
                                         .pos = kCountCorner,
                                         .parent = this,
                                         .z = kAbovePictures});
    }
    lbl_num->setText(count);
}

void IconNode::initNum(std::int64_t cur, std::int64_t max) {
    ui::createLabel({.txt = formatText("%d/%d", cur, max),
                     .size = 16,
                     .stroke = 2,
                     .anchor = Anchor::bottomRight,
                     .pos = kCountCorner + Vec2(-2, 3),
                     .parent = this,
                     .z = kAbovePictures});
}

std::string itemFramePath(int grade) {
    return formatText("common/equip/a_eqitem%d_bg.png", grade);
}

} // namespace qm
