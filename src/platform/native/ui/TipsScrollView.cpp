/*
 * Shows queued texts one at a time, each on a plate that is moved by its own action sequence.
 * `pushTip` starts the chain when nothing is on display, and each sequence then calls `showNext`
 * for the following text until the queue is empty. `showing_` stays true for as long as the chain
 * runs, so a push in the meantime only queues.
 */
#include "platform/native/ui/TipsScrollView.h"

#include "platform/engine/text/Label.h"
#include "platform/engine/widgets/RoundedBox.h"

#include <algorithm>

namespace qm::ui {
namespace {

constexpr std::size_t kMostWaiting = 10;
constexpr double kSlideSeconds = 0.3;
constexpr double kFontShare = 0.7; // of the line height
constexpr double kLeastFontSize = 12;
constexpr Vec2 kPadding{16, 4};
constexpr Color kBackground{28, 16, 8, 200};
constexpr Color kTextColor{253, 228, 101};

/// Wraps a text that is too wide for the room, and sets one that is then too high in smaller type.
void fit(Label& label, Size room) {
    if (label.size().width > room.width)
        label.setDimensions({room.width, 0});
    // Stops at the least size even if the text is still too high.
    while (label.size().height > room.height && label.fontSize() > kLeastFontSize)
        label.setFontSize(label.fontSize() - 1);
}

} // namespace

TipsScrollView::TipsScrollView(Size size, double secondsPerTip, double lineHeight)
    : Node(size), secondsPerTip_(secondsPerTip), lineHeight_(lineHeight) {
    setClipping(true);
}

void TipsScrollView::pushTip(std::string text) {
    // The text on display has already left the queue, so the same text can wait behind it.
    if (text.empty() || std::ranges::count(waiting_, text) > 0)
        return;
    waiting_.push_back(std::move(text));
    if (waiting_.size() > kMostWaiting)
        waiting_.pop_front();
    if (!showing_)
        showNext();
}

void TipsScrollView::showNext() {
    showing_ = !waiting_.empty();
    if (!showing_)
        return;
    // In a strip 40 high the plate starts out of sight at y -20, rests at 20 and leaves towards
    // 60.
    const Vec2 rise(0, size().height);
    auto& plate = addAt<RoundedBox>(size().center() - rise, kBackground);
    auto& label = plate.add<Label>(waiting_.front(), lineHeight_ * kFontShare);
    waiting_.pop_front();

    label.setColor(kTextColor);
    fit(label, {size().width - 2 * kPadding.x, size().height - 2 * kPadding.y});
    plate.setSize({label.size().width + 2 * kPadding.x, label.size().height + 2 * kPadding.y});
    label.setPosition(plate.size().center());
    // The call comes before the last move, so the next plate rises while this one leaves.
    plate.run(act::sequence({act::moveBy(kSlideSeconds, rise), act::delay(secondsPerTip_),
                             act::call([this] { showNext(); }), act::moveBy(kSlideSeconds, rise), act::remove()}));
}

} // namespace qm::ui
