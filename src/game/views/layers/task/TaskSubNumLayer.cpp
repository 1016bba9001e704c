/*
 * Shows the attempts left against the daily number, and passes a tap on the optional buy button to
 * the task logic. The two numbers of the last updateNum are kept because buy() decides by them.
 */
#include "game/views/layers/task/TaskSubNumLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/TaskLogic.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Vec2 kPlace{28, 482};
constexpr double kCountX = 84;
constexpr Vec2 kBuy{168, 0};
constexpr Size kBuySize{76, 48};

} // namespace

TaskSubNumLayer::TaskSubNumLayer(bool withBuy) {
    setPosition(kPlace);
    ui::createLabel(
        {.language = "task.num.info", .size = 24, .color = COLOR::FONT1, .anchor = Anchor::left, .parent = this});
    // Stands until the first updateNum.
    count_ = ui::createLabel(
        {.txt = "0/0", .size = 22, .color = COLOR::FONT2, .anchor = Anchor::left, .pos = {kCountX, 0}, .parent = this});
    if (withBuy) {
        ui::createButton({.stem = "common/btn/battlebtn",
                          .font = {{.txt = zq::text("lchar_gou_mai"), .size = 22, .color = COLOR::FONT0}},
                          .size = kBuySize,
                          .pos = kBuy,
                          .parent = this},
                         onRelease([this] { buy(); }));
    }
}

void TaskSubNumLayer::updateNum(int left, int perDay) {
    curNum = left;
    totalNum = perDay;
    count_->setText(formatText("%d/%d", left, perDay));
}

void TaskSubNumLayer::buy() const {
    // With 3 of 3 left there is nothing to restore, so a notice appears; with 2 of 3 the logic
    // takes over. Before the first updateNum, 0 of 0 counts as full too.
    if (curNum >= totalNum)
        ui::pop::show(zq::text("task.reset.full"));
    else
        logic<TaskLogic>().fun_ResetNumClick();
}

} // namespace qm
