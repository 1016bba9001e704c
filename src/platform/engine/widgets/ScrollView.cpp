/*
 * Scrolls a content node by feeding touches and frames to one ScrollAxis for each direction.
 * Positions are those of the content's lower left corner, so they are 0 or less within the range:
 * y is 0 at the bottom and lowest at the top. Touches grab, drag and release both axes, while each
 * update steps them, places the content and reports the motion. The flag underWay_ links the two
 * paths, so that coming to rest is reported once for each movement.
 */
#include "platform/engine/widgets/ScrollView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/widgets/RoundedBox.h"

namespace qm {
namespace {

/// A finger that has moved further is dragging, not tapping.
constexpr double kDragDistance = 8;
constexpr double kOvershootShare = 1.0 / 3;
constexpr Size kLeastThumb{6, 32};
constexpr Color kThumbColor{140, 103, 73, 200};

} // namespace

ScrollView::ScrollView(Size size, Direction direction)
    : Node(size),
      direction_(direction),
      content_(add(size)),
      touches_(listenTouches({.began = [this](const Touch& touch) { return grab(touch); },
                              .moved = [this](const Touch& touch) { drag(touch); },
                              .ended = [this](const Touch&) { release(); },
                              .cancelled = [this](const Touch&) { release(); },
                              .swallow = true,
                              .seesThroughChildren = true})) {
    setClipping(true);
    setUpdating(true);
}

void ScrollView::setContentSize(Size wanted) {
    const double heightBefore = content_.size().height;
    // Content no smaller than the view keeps the lowest position at or below 0, which the clamping
    // in the axes relies on. If the height grows from 500 to 700, y shifts by -200, which keeps
    // the top left in place.
    content_.setSize({std::max(wanted.width, size().width), std::max(wanted.height, size().height)});
    x_.setRange(lowestPosition().x, 0);
    y_.setRange(lowestPosition().y, 0, heightBefore - content_.size().height);
    placeContent();
}

void ScrollView::setContentPosition(Vec2 position) {
    x_.jumpTo(position.x);
    y_.jumpTo(position.y);
    placeContent();
}

void ScrollView::scrollTo(Vec2 position, std::optional<double> seconds) {
    x_.glideTo(position.x, seconds);
    y_.glideTo(position.y, seconds);
    underWay_ = true;
}

void ScrollView::jumpToTop() {
    setContentPosition({x_.position(), lowestPosition().y});
}

void ScrollView::jumpToBottom() {
    setContentPosition({x_.position(), 0});
}

void ScrollView::setBounce(bool bounce) {
    x_.setOvershoot(bounce ? size().width * kOvershootShare : 0);
    y_.setOvershoot(bounce ? size().height * kOvershootShare : 0);
}

void ScrollView::showScrollBar() {
    if (!scrollBar_) {
        scrollBar_ = add<RoundedBox>(kThumbColor);
        scrollBar_->setAnchor(Anchor::bottomRight);
    }
    placeContent();
}

bool ScrollView::grab(const Touch& touch) {
    // A second finger is turned down while the first one holds the view.
    if (held_ || !containsWorldPoint(touch.location))
        return false;
    held_ = true;
    dragging_ = false;
    x_.grab();
    y_.grab();
    return true;
}

void ScrollView::drag(const Touch& touch) {
    // Until the drag starts, the way is measured from where the finger came down. After two moves
    // of 5 points, the first is ignored, and the second makes 10, more than 8, and moves the
    // content by all 10.
    Vec2 way = toLocal(touch.location) - toLocal(dragging_ ? touch.previous : touch.start);
    // Dropping the locked direction before the length is tested keeps a sideways swipe from
    // starting a vertical drag.
    way = {direction_ == Direction::Vertical ? 0 : way.x, direction_ == Direction::Horizontal ? 0 : way.y};
    if (!touches_.enabled || (!dragging_ && way.length() <= kDragDistance))
        return;
    if (!std::exchange(dragging_, true))
        Engine::fun_Instance().touches().cancelInside(*this, touch);
    x_.drag(way.x);
    y_.drag(way.y);
    placeContent();
    report(ScrollEvent::Scrolling);
}

void ScrollView::release() {
    held_ = false;
    x_.release();
    y_.release();
    // Both axes are free by now, so a scrollTo from released() replaces the leftover speed. A tap
    // on content at rest doesn't get here.
    if (underWay_)
        released({x_.velocity(), y_.velocity()});
}

void ScrollView::update(double seconds) {
    using Motion = ScrollAxis::Motion;
    const Motion across = x_.step(seconds);
    const Motion along = y_.step(seconds);
    if (across != Motion::None || along != Motion::None) {
        placeContent();
        report(across == Motion::Gliding || along == Motion::Gliding ? ScrollEvent::Scrolling : ScrollEvent::Bouncing);
    } else if (underWay_ && !held_) {
        report(ScrollEvent::Ended);
        cameToRest();
    }
}

void ScrollView::placeContent() {
    content_.setPosition(contentPosition());
    if (!scrollBar_)
        return;
    const double range = -lowestPosition().y;
    scrollBar_->setVisible(range > 0);
    if (range > 0) {
        // A view of 300 over content of 900 gets a thumb of 100. At the top, y is -600 and the
        // range 600, so the thumb's lower edge is at 200. The clamp keeps it in the view during a
        // bounce.
        const double length = std::max(kLeastThumb.height, size().height * size().height / content_.size().height);
        scrollBar_->setSize({kLeastThumb.width, length});
        scrollBar_->setPosition(size().width, (size().height - length) * std::clamp(-y_.position() / range, 0.0, 1.0));
    }
}

void ScrollView::report(ScrollEvent event) {
    // Set before the callback, so that a handler that starts a new scroll on Ended leaves the flag
    // raised.
    underWay_ = event != ScrollEvent::Ended;
    if (onScroll)
        onScroll(event);
}

} // namespace qm
