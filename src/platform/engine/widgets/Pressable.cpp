/*
 * Turns the touches on a node into presses and taps. The touch listener is made on first need, and
 * its callbacks lead through `begin` and `finish` to `report`, which updates the pressed state
 * before it tells the widget's listener.
 */
#include "platform/engine/widgets/Pressable.h"

namespace qm {

void Pressable::setTouchEnabled(bool enabled) {
    // Disabling a widget that never had a touch listener does not create one.
    if (enabled || touches_)
        touches().enabled = enabled;
}

void Pressable::setListener(WidgetListener listener) {
    listener_ = std::move(listener);
    setTouchEnabled(true);
}

TouchListener& Pressable::touches() {
    if (!touches_) {
        touches_ = &node_.listenTouches({
            .began = [this](const Touch& touch) { return begin(touch); },
            .moved =
                [this](const Touch& touch) { report(TouchPhase::Moved, node_.containsWorldPoint(touch.location)); },
            .ended = [this](const Touch& touch) { finish(node_.containsWorldPoint(touch.location)); },
            .cancelled = [this](const Touch&) { finish(false); },
            .swallow = true,
            .enabled = false,
        });
    }
    return *touches_;
}

bool Pressable::begin(const Touch& touch) {
    // A second finger is refused while the first is held.
    if (held_ || !node_.containsWorldPoint(touch.location))
        return false;
    report(TouchPhase::Began, true);
    held_ = true;
    return true;
}

void Pressable::finish(bool onWidget) {
    held_ = false;
    // Decided before `tapped` runs, so a tap that disables or hides the widget is still reported
    // as `Ended`.
    const bool isTap = onWidget && isTouchEnabled() && node_.isShown();
    if (isTap)
        tapped();
    report(isTap ? TouchPhase::Ended : TouchPhase::Cancelled, false);
}

void Pressable::report(TouchPhase phase, bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed)
        pressChanged();
    // A copy, since the listener may replace itself.
    if (const WidgetListener listener = listener_)
        listener(node_, phase);
}

} // namespace qm
