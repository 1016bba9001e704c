/*
 * Shows the sweep scrolls held and passes taps on the two sweep buttons to the task logic.
 * updateNum sets how many battles the first button asks for, while refreshInfo reads the scroll
 * count from the bag anew. The two are independent, so a change in the bag shows only after
 * refreshInfo is called.
 */
#include "game/views/layers/task/TaskSweepLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/public/node/PropSprite.h"

namespace qm {
namespace {

constexpr Vec2 kPlace{636, 64};
constexpr Vec2 kScrolls{-164, 0};
constexpr double kScrollScale = 0.85;
constexpr int kScrollPicture = 103;
constexpr double kManyX = -42;
constexpr double kOnceX = 118;

Button& addSweepButton(Node& panel, std::string_view textKey, double x, WidgetListener listener) {
    return ui::createButton({.stem = "common/btn/btn05",
                             .font = {{.txt = zq::text(textKey), .size = 22, .color = COLOR::FONT4}},
                             .pos = {x, 0},
                             .parent = &panel},
                            std::move(listener));
}

} // namespace

TaskSweepLayer::TaskSweepLayer(bool isSubLine) {
    setPosition(kPlace);
    add<Sprite>("task_ui/res/r_team_bg_n.png");
    scrolls_ = addAt<PropSprite>(kScrolls);
    scrolls_->initProp(kSweepScrollId, kScrollPicture);
    scrolls_->setScale(kScrollScale);
    many_ = addSweepButton(*this, isSubLine ? "task.sweep.three" : "task.sweep.ten", kManyX,
                           onRelease([this] { logic<TaskLogic>().fun_SweepClick(num); }));
    once_ = addSweepButton(*this, "task.sweep.one", kOnceX, onRelease([] { logic<TaskLogic>().fun_SweepClick(1); }));
    // Needs scrolls_, so it comes after the sprite is made.
    refreshInfo();
}

void TaskSweepLayer::updateNum(int count) {
    num = count;
    // Replaces the caption from the constructor: a count of 3 both names and sends 3 sweeps.
    many_->lbl->setText(ui::textOf("task.sweep.times", count));
    many_->setEnabled(count > 0);
    once_->setEnabled(count > 0);
}

void TaskSweepLayer::refreshInfo() {
    scrolls_->intCurNum(scrollsHeld());
}

int TaskSweepLayer::scrollsHeld() {
    const PropsInfo* scrolls = bagMainInfo().getScrollProps();
    // The bag gives null when it has no entry for scrolls, which counts as 0. Being static, this
    // can be asked without a panel.
    return scrolls ? scrolls->num : 0;
}

} // namespace qm
