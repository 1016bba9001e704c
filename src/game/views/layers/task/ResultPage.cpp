#include "game/views/layers/task/ResultPage.h"

#include "managers/SchedulerManager.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr Vec2 kRise{0, 20};
constexpr double kRiseSeconds = 0.3;
constexpr Rect kContentBox = Rect::around({}, {556, 415});
constexpr double kCloseDelay = 0.05;

} // namespace

Node& addRisingGroup(Node& page, Vec2 place, double delay) {
    Node& group = page.addAt(place - kRise);
    group.setCascadeOpacity(true);
    group.setOpacity(0);
    group.run(act::sequence(
        {act::delay(delay), act::parallel({act::moveBy(kRiseSeconds, kRise), act::fadeIn(kRiseSeconds)})}));
    return group;
}

void dimAndCloseBeside(Node& page, std::function<void()> close) {
    page.add<Veil>(kResultPageDimming);
    const auto began = [&page, close = std::move(close)](const Touch& touch) {
        if (!kContentBox.contains(page.toLocal(touch.location)))
            scheduler::performWithDelayGlobal(page, close, kCloseDelay);
        return true;
    };
    page.listenTouches({.began = began, .swallow = true});
}

} // namespace qm
