/*
 * Builds the page of level targets once, in the constructor, from the shared activity record, and
 * afterwards changes rows just to mark them claimed. An entry of the record's task list becomes a
 * grid cell and a Row in items at the same index, and that index ties button, row and entry
 * together. A tap sends a claim or opens the campaign, but alters no row itself. The claimed look
 * follows when update() finds the new status in the record.
 */
#include "game/views/layers/landaward/activitylayers/OpenSeverUpgradeLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/logic/ActivityLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/landaward/LandAwardUILayer.h"
#include "game/views/layers/landaward/RewardIcon.h"
#include "game/views/public/layer/TableScrollLayer.h"

namespace qm {
namespace {

constexpr Rect kContent{250, 458, 580, 40};
constexpr Vec2 kRemain{540, 454};
constexpr Vec2 kDecoration{276, 250};
constexpr Vec2 kGridCorner{330, 64};
constexpr Size kGridView{475, 360};
constexpr Size kRowCell{470, 145};
constexpr int kMostRewards = 4;
constexpr Vec2 kGoal{-215, 40};
constexpr Vec2 kFirstReward{-180, -20};
constexpr double kRewardPitch = 75;
constexpr Vec2 kButton{160, -10};
constexpr Size kButtonSize{116, 56};

} // namespace

// The record is held by reference, so update() reads the status the shared data has by then, while
// a Row keeps the status last drawn.
OpenSeverUpgradeLayer::OpenSeverUpgradeLayer() : record(activityMainInfo().OpenSeverUpgradeInfo) {
    ui::createLabel({.txt = contentOf(ActivityId::OpenServerUpgrade),
                     .size = 16,
                     .color = COLOR::FONT4,
                     .dimensions = kContent.size(),
                     .anchor = Anchor::topLeft,
                     .pos = kContent.at(Anchor::topLeft),
                     .parent = this});
    // A day count below zero is written as 0, so -2 reads the same as the last day.
    ui::createRichText({.txt = ui::textOf("upgrade.remain", std::max(record.remainDay, 0)),
                        .color = COLOR::FONT4,
                        .size = 18,
                        .anchor = Anchor::top,
                        .pos = kRemain,
                        .parent = this});
    ui::createSprite({.pic = "landreward/modelm.png", .pos = kDecoration, .parent = this});
    grid_ = &addAt<TableScrollLayer>(kGridCorner, kGridView);
    grid_->setItemSize(kRowCell);
    // The grid has to exist by now, because create_Btn() pushes its cell into it; the positions
    // are refreshed once, after the last row.
    for (int index = 0; index < static_cast<int>(record.taskList.size()); ++index)
        create_Btn(index);
    grid_->refreshPosition();
}

void OpenSeverUpgradeLayer::create_Btn(int index) {
    const ActivityTaskInfo& task = record.taskList[index];
    auto& cell = grid_->pushItem<Node>();
    ui::createSprite({.pic = "landreward/props_bg2.png", .parent = &cell});
    auto& goal = ui::createLabelBMFont({.font = "appassets/fonts/upgradeword.fnt",
                                        .txt = zq::text("upgrade.reach"),
                                        .anchor = Anchor::left,
                                        .pos = kGoal,
                                        .parent = &cell});
    // The three parts of the title are chained by their measured widths, as the words and the
    // number vary in length. With a first part 90 wide, the number starts at -215 + 90 + 4 = -121;
    // with a number 30 wide, the last part starts at -121 + 30 + 4 = -87.
    auto& level = ui::createLabelBMFont({.font = "appassets/fonts/upgrade_num.fnt",
                                         .txt = task.overParam,
                                         .anchor = Anchor::left,
                                         .pos = kGoal + Vec2(goal.size().width + 4, 0),
                                         .parent = &cell});
    ui::createLabelBMFont({.font = "appassets/fonts/upgradeword.fnt",
                           .txt = zq::text("upgrade.level"),
                           .anchor = Anchor::left,
                           .pos = level.position() + Vec2(level.size().width + 4, 0),
                           .parent = &cell});
    int shown = 0;
    for (const RewardItem& gift : task.giftList) {
        // The race shows no exp.
        if (gift.type == RewardKind::exp || shown == kMostRewards)
            continue;
        // The place counts shown rewards, not list entries, so a skipped gift leaves no gap: the
        // third one shown stands at x = -180 + 75 * 2 = -30.
        addRewardIcon(cell, gift, kFirstReward + Vec2(kRewardPitch * shown++, 0), *this).setScale(0.8);
    }
    // Reaching the target level is enough.
    const bool reached = userInfo().level >= task.overParam;
    // This reference is good for the current call; the next emplace_back may move the rows.
    Row& row = items.emplace_back(Row{task.taskId, {}, task.status});
    const std::string_view caption = !reached ? "lchar_chong_ji" : "lchar_ling_qu";
    // The handler keeps the index and not the row, because items is still growing and may move its
    // elements. It also copies reached, so a tap does what the caption chosen here says.
    row.btn = &ui::createButton({.stem = "common/btn/battlebtn",
                                 .font = {{.txt = zq::text(caption), .size = 22, .color = COLOR::WHITE, .stroke = 2}},
                                 .size = kButtonSize,
                                 .pos = kButton,
                                 .parent = &cell},
                                onRelease([this, index, reached] { tap(items[index], reached); }));
    // This must follow the creation of the button, which the claimed look is written to.
    if (reached && task.status == ActivityTaskInfo::Claimed)
        change_GottenStatus(row);
}

// Setting the status as well as the look is what keeps update() from doing this again for the same
// row.
void OpenSeverUpgradeLayer::change_GottenStatus(Row& row) {
    row.btn->setEnabled(false);
    row.btn->lbl->setText(zq::text("lchar_yi_ling_qu"));
    row.status = ActivityTaskInfo::Claimed;
}

// Both outcomes pass mayClaim() first, so when it says no the campaign isn't opened either.
void OpenSeverUpgradeLayer::tap(const Row& row, bool reached) {
    if (!mayClaim(ActivityId::OpenServerUpgrade))
        return;
    if (reached) {
        logic<ActivityLogic>().send_OpenServerUpgradeGet(row.taskId);
        return;
    }
    rootContainer().fun_Show("TaskMainChapter");
    // The window's removal comes last, and nothing after it touches this page or the row.
    if (auto& window = logic<ActivityLogic>().layer)
        window->removeFromParent();
}

void OpenSeverUpgradeLayer::update() {
    // Rows and entries are paired by position, so the list must keep the order it had when the
    // page was built. The double bound covers a list that has since become shorter or longer.
    for (std::size_t index = 0; index < items.size() && index < record.taskList.size(); ++index) {
        if (record.taskList[index].status == ActivityTaskInfo::Claimed &&
            items[index].status != ActivityTaskInfo::Claimed)
            change_GottenStatus(items[index]);
    }
}

} // namespace qm
