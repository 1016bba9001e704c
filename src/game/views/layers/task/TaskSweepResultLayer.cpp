/*
 * Reveals a sweep's result row by row, then leads through the pages that follow it. Each row calls
 * back when its icons have been started, and that call adds the next one, so the rows form a chain
 * begun by the constructor. Leaving goes through exitStep, which page_ turns into a small state
 * machine: rewards, perhaps the level-up, perhaps the opened system, then removal.
 */
#include "game/views/layers/task/TaskSweepResultLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/views/layers/task/TaskResultLevelupLayer.h"
#include "game/views/layers/task/TaskResultSysOpenLayer.h"
#include "game/views/layers/task/TaskSweepResultItemNode.h"
#include "platform/engine/widgets/ImageView.h"
#include "platform/engine/widgets/ListView.h"

namespace qm {
namespace {

constexpr int kVeilOpacity = 200;
constexpr Rect kWindow = Rect::around({0, -16}, {640, 540});
constexpr Rect kList = Rect::around({0, -44}, {575, 415});
constexpr Vec2 kTitle{0, 204};
constexpr Vec2 kBack{432, 284};
constexpr double kToBottomSeconds = 0.2;

} // namespace

TaskSweepResultLayer::TaskSweepResultLayer(SweepResult result)
    : WindowDialog({.picture = ui::kWideWindowPicture, .place = kWindow.center(), .veil = kVeilOpacity, .sound = false},
                   [this] { exitStep(); }),
      result_(std::move(result)),
      before_(combatMainInfo()) {
    addRewards();
    ui::createButton({.norPic = "top_ui/backtomain_n.png",
                      .selPic = "top_ui/backtomain_s.png",
                      .pos = kBack,
                      .parent = this,
                      .z = 1},
                     onRelease([this] {
                         playEffect(Effect::CloseButton);
                         exitStep();
                     }));
    addNextRow(0);
}

void TaskSweepResultLayer::addRewards() {
    shown_ = add();
    list_ = shown_->addAt<ListView>(kList.origin(), kList.size());
    list_->setBounce(true);
    shown_->addAt<Sprite>(kTitle, "task_ui/res/over_title.png");
}

void TaskSweepResultLayer::addNextRow(double delay) {
    const std::size_t battles = result_.rewards.size();
    // One row more than there are battles, because the extra reward comes last: 3 battles give 4
    // rows. The last row's callback finds 4 > 3 and only scrolls.
    if (rowsAdded_ <= battles) {
        // After a single battle the extra reward follows without the row's wait.
        const auto next = [this, battles](double wait) { addNextRow(battles == 1 ? 0 : wait); };
        auto& row = list_->pushItem<TaskSweepResultItemNode>(next, delay);
        // Counts the row before choosing its content. With 2 battles, the calls see 1 and 2 and
        // show those battles, then 3 and show the extra reward.
        if (++rowsAdded_ <= battles)
            row.initNode(static_cast<int>(rowsAdded_), result_.rewards[rowsAdded_ - 1]);
        else
            row.initExtraReward(result_.extraProps);
        list_->refreshView();
    }
    // Also runs after the last row, to bring the end of the list into view.
    list_->scrollTo({}, kToBottomSeconds);
}

void TaskSweepResultLayer::exitStep() {
    const int level = userInfo().level;
    // Drops the current page first, as each branch either puts another in its place or closes the
    // dialog.
    removeNode(shown_);
    window().setVisible(false);
    // The new level is booked already: from 11 to 12 shows the level-up, an unchanged 12 closes
    // the dialog.
    if (page_ == Page::Rewards && level > before_.oldLevel) {
        page_ = Page::LevelUp;
        shown_ = add<TaskResultLevelupLayer>(before_);
    } else if (page_ == Page::LevelUp && staticData().getSystemOpenByLevel(level)) {
        page_ = Page::SystemOpen;
        shown_ = add<TaskResultSysOpenLayer>();
    } else {
        removeFromParent();
    }
}

} // namespace qm
