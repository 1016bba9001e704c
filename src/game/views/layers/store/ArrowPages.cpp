/*
 * Turns pages one at a time from two buttons beside the view. Pages count from 1 to pageNum(), and
 * each turn reaches the virtual turned(), which shows or hides the arrows and which a subclass can
 * extend.
 */
#include "game/views/layers/store/ArrowPages.h"

#include "frame/ui/Factories.h"

namespace qm {
namespace {

constexpr double kArrowGap = 24;

} // namespace

ArrowPages::ArrowPages(int pageCount, Size viewSize, Size pageSize, int startIndex) {
    layerInit(pageCount, viewSize, pageSize, startIndex);
    leftArrow = addArrow(-1);
    rightArrow = addArrow(1);
    onTurn = [this](int index) { turned(index); };
}

Node& ArrowPages::addArrow(int step) {
    const Vec2 place = size().center() + Vec2(step * (size().width / 2 + kArrowGap), 0);
    Node& arrow = ui::createButton({.norPic = "encounter_ui/a_right_n.png", .pos = place, .parent = this},
                                   onRelease([this, step] {
                                       // The range is tested here as well: a tap on the left arrow
                                       // at page 1 gives target 0 and scrolls nowhere.
                                       if (const int target = curIndex() + step; target >= 1 && target <= pageNum())
                                           scrollToPage(target);
                                   }));
    arrow.setName(step < 0 ? "leftArrow" : "rightArrow");
    // One picture serves both sides, turned by -90 or 90 degrees.
    arrow.setRotation(90 * step);
    arrow.setVisible(false);
    return arrow;
}

void ArrowPages::turned(int index) {
    leftArrow->setVisible(index > 1);
    rightArrow->setVisible(index < pageNum());
}

} // namespace qm
