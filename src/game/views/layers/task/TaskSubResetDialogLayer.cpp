/*
 * Fills the payment dialog with the price in gold and the number of resets already made, and hands
 * the logic's fun_StartResetNum to the base as the action for taking the offer.
 */
#include "game/views/layers/task/TaskSubResetDialogLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/logic/TaskLogic.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

constexpr double kCaptionSize = 24;

} // namespace

TaskSubResetDialogLayer::TaskSubResetDialogLayer(Amount price, int resetsMade)
    : TaskPayDialog(
          price, [] { logic<TaskLogic>().fun_StartResetNum(); }, kCaptionSize) {
    addLine(zq::text("task.reset.info1") + inRed(price) + "{img|common/gold.png}", 80);
    addLine(zq::text("task.reset.info2") + std::to_string(resetsMade) + zq::text("task.reset.info3"), 16);
}

} // namespace qm
