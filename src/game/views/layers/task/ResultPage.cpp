/*
 * Supplies pieces that several result pages and popups share. Each function attaches its buttons,
 * group or touch listener to the page it is given and leaves the actual effect to the caller's
 * callback or to the nodes added later. Nothing is remembered here between calls.
 */
#include "game/views/layers/task/ResultPage.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr Vec2 kRise{0, 20};
constexpr double kRiseSeconds = 0.3;
constexpr double kCloseDelay = 0.05;

struct WayToImprove {
    std::string_view picture;
    std::string_view screen;
    Vec2 place;
};

constexpr WayToImprove kWaysToImprove[] = {{"combat_ui/fighthero_btn.png", "TrainSystem", {340, 272}},
                                           {"combat_ui/fightshop_btn.png", "Lottery", {620, 272}}};

} // namespace

void addWaysToImprove(Node& page, const std::function<void(std::string_view screen)>& jump) {
    for (const WayToImprove& way : kWaysToImprove) {
        // The button's closure copies `jump`, as it runs long after this call has returned. The
        // screen name is a view of a literal in the constant table and stays valid.
        ui::createButton({.norPic = way.picture, .pos = way.place, .parent = &page},
                         onRelease([jump, screen = way.screen] { jump(screen); }));
    }
}

Node& addRisingGroup(Node& page, Vec2 place, double delay) {
    // The group starts below its place by the same vector that `moveBy` adds, so a place at y 100
    // means a start at 80 and an end at exactly 100.
    Node& group = page.addAt(place - kRise);
    // Passes the group's opacity on to its children. Without it, texts and pictures added by the
    // caller would be visible before the fade.
    group.setCascadeOpacity(true);
    group.setOpacity(0);
    group.run(act::sequence(
        {act::delay(delay), act::parallel({act::moveBy(kRiseSeconds, kRise), act::fadeIn(kRiseSeconds)})}));
    return group;
}

void dimAndCloseBeside(Node& page, std::function<void()> close) {
    page.add<Veil>(kResultPageDimming);
    const auto began = [&page, close = std::move(close)](const Touch& touch) {
        if (!ui::kDialogFrame.contains(page.toLocal(touch.location)))
            scheduler::performWithDelayGlobal(page, close, kCloseDelay);
        // Claims the touch inside the frame too, so that with `swallow` nothing behind the page
        // reacts to it.
        return true;
    };
    page.listenTouches({.began = began, .swallow = true});
}

} // namespace qm
