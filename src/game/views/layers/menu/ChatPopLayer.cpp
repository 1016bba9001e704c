/*
 * Shows queued messages one at a time in a clipped view. Pushing only queues a message and makes
 * the ticker visible; a repeating timer takes the next one, scrolls it in and pushes the last one
 * out. When the timer finds the queue empty, it starts a delayed hide, which a new message
 * cancels.
 */
#include "game/views/layers/menu/ChatPopLayer.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "platform/engine/nodes/Shapes.h"

#include <utility>

namespace qm {
namespace {

constexpr Size kView{230, 50};
constexpr std::size_t kMostWaiting = 10;
constexpr double kStepSeconds = 3;
constexpr double kScrollSeconds = 0.5;
constexpr double kLingerSeconds = 5;
constexpr double kFontSize = 18;

} // namespace

ChatPopLayer::ChatPopLayer(std::function<void()> onScroll)
    : Sprite("top_ui/notice_bg.png"), onScroll_(std::move(onScroll)) {
    view_ = addAt<ClipNode>(size().center() - kView.center(), kView);
    setVisible(false);
    schedulerChat = scheduler::scheduleGlobal(
        *this, [this](double) { RefreshChat(); }, kStepSeconds);
}

void ChatPopLayer::pushChat(std::string nameLine, std::string text) {
    stopAction(hiding_);
    setVisible(true);
    // The whole queue goes at once: with ten waiting, the eleventh is left alone.
    if (ChatList.size() >= kMostWaiting)
        ChatList.clear();
    ChatList.push_back({std::move(nameLine), std::move(text)});
}

void ChatPopLayer::stop() {
    scheduler::unscheduleGlobal(schedulerChat);
}

void ChatPopLayer::RefreshChat() {
    if (ChatList.empty()) {
        // The timer comes round every 3 seconds, sooner than the 5 second delay ends, so a hide
        // that is already pending must not be started again.
        if (isVisible() && !isRunning(hiding_))
            hiding_ = run(act::sequence({act::delay(kLingerSeconds), act::hide()}));
        return;
    }
    const Action rise = act::moveBy(kScrollSeconds, {0, kView.height});
    if (shown_)
        shown_->run(act::sequence({rise, act::remove()}));
    shown_ = addLines(ChatList.front());
    shown_->run(rise);
    ChatList.pop_front();
    onScroll_();
}

Node& ChatPopLayer::addLines(const Entry& entry) {
    // The lines start one view height below and rise by the same 50 points, as the old ones leave
    // at the top.
    Node& lines = view_->addAt({0, -kView.height});
    const auto addLine = [&](const std::string& text, Color color, double y) {
        ui::createLabel({.txt = text,
                         .size = kFontSize,
                         .color = color,
                         .anchor = Anchor::bottomLeft,
                         .pos = {0, y},
                         .parent = &lines});
    };
    addLine(entry.n, COLOR::YELLOW, kView.height / 2);
    addLine(entry.c, COLOR::GREEN, 0);
    return lines;
}

} // namespace qm
