#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/widgets/ScrollAxis.h"

#include <functional>
#include <optional>

namespace qm {

enum class Direction { Vertical, Horizontal, Both };

enum class ScrollEvent {
    /// The content moved, under the finger or by inertia.
    Scrolling,
    /// It moved on its way back from beyond an end.
    Bouncing,
    /// It came to rest.
    Ended
};

/// A window, anchored at its lower left, onto larger content that the finger drags. A drag cancels the taps of the
/// nodes inside. Moves that the code makes at once are not reported.
class ScrollView : public Node {
public:
    explicit ScrollView(Size size, Direction direction = Direction::Vertical);

    /// The parent of what scrolls. It is at least as large as the view.
    Node& content() const { return content_; }
    /// The content's top left stays where it is.
    void setContentSize(Size size);

    /// Of the content's lower left in the view: from the view's size minus the content's up to (0, 0).
    Vec2 contentPosition() const { return {x_.position(), y_.position()}; }
    /// Both are kept within the ends. The first jumps, and the second glides: in the given time, slowing down towards
    /// the end, or else at its own pace.
    void setContentPosition(Vec2 position);
    void scrollTo(Vec2 position, std::optional<double> seconds = {});
    void jumpToTop();
    void jumpToBottom();
    /// How far the content has moved up from its top position; negative when it is pulled down beyond that.
    double offsetFromTop() const { return y_.position() - lowestPosition().y; }

    /// Lets the content be pulled beyond its ends. Off at first.
    void setBounce(bool bounce);
    /// Without touches it still scrolls from code, and the nodes inside still take theirs.
    void setTouchEnabled(bool enabled) { touches_.enabled = enabled; }
    /// Shows a thumb along the right edge whenever the content is higher than the view.
    void showScrollBar();

    std::function<void(ScrollEvent)> onScroll;

protected:
    Direction direction() const { return direction_; }
    /// The finger has let go, at this speed. Unless this starts a `scrollTo`, the content glides on.
    virtual void released(Vec2 /*velocity*/) {}
    virtual void cameToRest() {}

    void update(double seconds) override;
    void resized() override { setContentSize(content_.size()); }

private:
    Vec2 lowestPosition() const {
        return {size().width - content_.size().width, size().height - content_.size().height};
    }
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void release();
    void placeContent();
    void report(ScrollEvent event);

    Direction direction_;
    Node& content_;
    TouchListener& touches_;
    Handle<Node> scrollBar_;
    ScrollAxis x_;
    ScrollAxis y_;
    bool held_ = false;
    bool dragging_ = false;
    /// The content has moved, and its rest has not been reported yet.
    bool underWay_ = false;
};

} // namespace qm
