#include "game/views/layers/task/TaskSweepDialogLayer.h"

#include "game/logic/TaskLogic.h"
#include "managers/LogicSystemManager.h"
#include "platform/native/zq/LanguageProperties.h"

namespace qm {

TaskSweepDialogLayer::TaskSweepDialogLayer(int missing)
    : TaskPayDialog(missing, [missing] { logic<TaskLogic>().fun_SweepWithMoney(missing); }) {
    addLine(zq::text("task.sweep.lack1"), 104);
    addLine(zq::text("task.sweep.lack2") + inRed(missing) + zq::text("task.sweep.lack3"), 48);
    addLine(zq::text("task.sweep.lack4"), -8);
}

} // namespace qm
