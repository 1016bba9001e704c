/*
 * Offers to pay for the missing scrolls, and on acceptance has the logic sweep with money for that
 * same number.
 */
#include "game/views/layers/task/TaskSweepDialogLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/logic/TaskLogic.h"
#include "platform/zq/LanguageProperties.h"
#include "rules/BagRows.h"

namespace qm {

// Works out the price once, so that the base's charge and the text agree.
TaskSweepDialogLayer::TaskSweepDialogLayer(int missing) : TaskSweepDialogLayer(missing, missing * kSweepScrollPrice) {}

TaskSweepDialogLayer::TaskSweepDialogLayer(int missing, Amount price)
    : TaskPayDialog(price, [missing] { logic<TaskLogic>().fun_SweepWithMoney(missing); }) {
    addLine(zq::text("task.sweep.lack1"), 104);
    addLine(zq::text("task.sweep.lack2") + inRed(price) + zq::text("task.sweep.lack3"), 48);
    addLine(zq::text("task.sweep.lack4"), -8);
}

} // namespace qm
