/*
 * Lets the player type a gift code and sends it off for the activity's first task. The constructor
 * lays out the description, the code box and the button; a tap on the button runs redeem, which
 * stops at the first check that fails. Nothing is granted here: the code goes to the activity
 * logic together with the task's id.
 */
#include "game/views/layers/landaward/activitylayers/ActivationCodeLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/logic/ActivityLogic.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

// The text hangs from the top left corner, at 250 and 440 + 60 = 500, and wraps within the width
// of 580.
constexpr Rect kContent{250, 440, 580, 60};
constexpr Vec2 kHeading{600, 396};
constexpr Vec2 kGuide{330, 216};
constexpr Vec2 kBox{600, 300};
constexpr Size kBoxSize{370, 43};
constexpr int kLongestCode = 54;
constexpr Vec2 kRedeem{600, 200};

} // namespace

ActivationCodeLayer::ActivationCodeLayer() : record(activityMainInfo().ActivationCodeInfo) {
    ui::createLabel({.txt = contentOf(ActivityId::ActivationCode),
                     .size = 18,
                     .color = COLOR::FONT4,
                     .dimensions = kContent.size(),
                     .anchor = Anchor::topLeft,
                     .pos = kContent.at(Anchor::topLeft),
                     .parent = this});
    ui::createSprite({.pic = "landreward/activation.png", .pos = kHeading, .parent = this});
    ui::createSprite({.pic = "newer_ui/sister_new.png", .pos = kGuide, .parent = this}).setFlippedX(true);
    box_ = &ui::createEditBox({.size = kBoxSize,
                               .pic = "landreward/input_act.png",
                               .holder = {.fontsize = 16, .txt = zq::text("activation.hint")},
                               .length = kLongestCode,
                               .content = {.fontsize = 12, .fontcolor = COLOR::BLACK, .align = Align::Center},
                               .pos = kBox,
                               .parent = this});
    ui::createButton({.norPic = "landreward/exchange1_n.png",
                      .selPic = "landreward/exchange1_s.png",
                      .disPic = "landreward/exchange1_d.png",
                      .font = {{.txt = zq::text("activation.claim"), .size = 24, .color = COLOR::WHITE, .stroke = 2}},
                      .pos = kRedeem,
                      .parent = this},
                     onRelease([this] { redeem(); }));
}

// There is nothing else to redraw: each update empties the box, including the one that follows
// when the page is first shown, so a half-typed code is lost.
void ActivationCodeLayer::update() {
    box_->setText("");
}

// The box is read once, and an empty one is answered before the activity's state is looked at.
// Sending leaves the typed code in the box.
void ActivationCodeLayer::redeem() {
    const std::string code = box_->text();
    if (code.empty()) {
        ui::pop::show(zq::text("activation.empty"));
        return;
    }
    // The order matters for the toast: mayClaim runs first, so an activity that has ended says so
    // even when it has no tasks. One that isn't listed, or has no task, ends here silently. Past
    // this line front() has an element to give.
    if (!mayClaim(ActivityId::ActivationCode) || record.taskList.empty())
        return;
    const ActivityTaskInfo& task = record.taskList.front();
    // A claimed task is answered here, without sending the code; any other status lets it go out.
    if (task.status == ActivityTaskInfo::Claimed)
        ui::pop::show(zq::text("activation.used"));
    else
        logic<ActivityLogic>().send_ActivationCodeGet(task.taskId, code);
}

} // namespace qm
