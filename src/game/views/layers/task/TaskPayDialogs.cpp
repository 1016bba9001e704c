/*
 * Builds a question about paying and two concrete uses of it. The base constructor draws the
 * window and wires both buttons; a derived constructor then adds its lines of text and supplies
 * the action to run once the balance covers the price. Nothing here deducts money: that is left to
 * the logic behind `pay`.
 */
#include "game/views/layers/task/TaskPayDialogs.h"

#include "game/data/UserInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/public/layer/Window.h"
#include "managers/LogicSystemManager.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/native/ui/Toast.h"
#include "util/ui/Factories.h"

#include <fmt/format.h>

namespace qm {
namespace {

// Doubled braces come out as single ones, so 50 gives `{194,0,0|50}`.
std::string inRed(Amount number) {
    return fmt::format("{{194,0,0|{}}}", number);
}

} // namespace

TaskPayDialog::TaskPayDialog(Amount price, std::function<void()> pay) {
    add<Veil>(ui::kDimOpacity);
    const Rect window = add<Sprite>(ui::kWindowPicture).boundingBox();
    // The window's box is in this node's coordinates, so the touch has to be converted before the
    // test.
    blockTouches().ended = [this, window](const Touch& touch) {
        if (!window.contains(toLocal(touch.location)))
            removeFromParent();
    };
    // The balance is read at the press, not when the dialog opens. Having exactly the price is
    // enough: 50 against 50 runs `pay`, 49 shows the message.
    const auto confirm = [this, price, pay = std::move(pay)] {
        removeFromParent();
        if (userInfo().money < price)
            ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
        else
            pay();
    };
    ui::addWindowButton(*this, zq::text("common_quxiao"), ui::WindowPlace::leftButton,
                        onRelease([this] { removeFromParent(); }));
    ui::addWindowButton(*this, zq::text("combat.pause.continue"), ui::WindowPlace::rightButton, onRelease(confirm));
}

void TaskPayDialog::addLine(const std::string& text, double y) {
    ui::createRichText({.txt = text, .color = COLOR::FONT4, .size = 25, .pos = {0, y}, .parent = this});
}

// One number is the price, the argument of the sweep and the figure in red.
TaskSweepDialogLayer::TaskSweepDialogLayer(int missing)
    : TaskPayDialog(missing, [missing] { logic<TaskLogic>().fun_SweepWithMoney(missing); }) {
    addLine(zq::text("task.sweep.lack1"), 104);
    addLine(zq::text("task.sweep.lack2") + inRed(missing) + zq::text("task.sweep.lack3"), 48);
    addLine(zq::text("task.sweep.lack4"), -8);
}

TaskSubResetDialogLayer::TaskSubResetDialogLayer(Amount price, int resetsMade)
    : TaskPayDialog(price, [] { logic<TaskLogic>().fun_StartResetNum(); }) {
    addLine(zq::text("task.reset.info1") + inRed(price) + "{img|common/gold.png}", 80);
    addLine(zq::text("task.reset.info2") + std::to_string(resetsMade) + zq::text("task.reset.info3"), 16);
}

} // namespace qm
