#include "platform/engine/widgets/PageView.h"

namespace qm {
namespace {

/// A page turns when the finger, carried on for this long, would have moved it by this share of the view.
constexpr double kCarrySeconds = 0.15;
constexpr double kTurnShare = 0.2;

} // namespace

PageView::PageView(Size size) : ScrollView(size, Direction::Horizontal) {
    setBounce(true);
}

Node& PageView::addPage(Size pageSize) {
    const Vec2 middle = size().center() + Vec2(pageCount_ * size().width, 0);
    setContentSize({++pageCount_ * size().width, 0});
    return content().addAt(middle - pageSize.center(), pageSize);
}

Vec2 PageView::choose(int page) {
    current_ = std::max(0, std::min(page, pageCount_ - 1));
    return {-current_ * size().width, 0};
}

void PageView::scrollToPage(int page) {
    scrollTo(choose(page));
}

void PageView::jumpToPage(int page) {
    setContentPosition(choose(page));
}

void PageView::released(Vec2 velocity) {
    const double pagesOn = -(contentPosition().x + velocity.x * kCarrySeconds) / size().width - current_;
    scrollToPage(current_ + (pagesOn > kTurnShare ? 1 : pagesOn < -kTurnShare ? -1 : 0));
}

void PageView::cameToRest() {
    if (onTurn)
        onTurn(current_);
}

} // namespace qm
