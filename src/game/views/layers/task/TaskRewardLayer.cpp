/*
 * Shows one goal on a panel: its description, progress, rewards and a button to claim them.
 * `updateInfo` empties the panel and builds it anew for the goal it is given, while `rewardFinish`
 * changes just the button of the goal on show. The panel itself is made once, in the constructor.
 * The two free functions at the top build the panel and the description for whichever screen
 * passes its node.
 */
#include "game/views/layers/task/TaskRewardLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/TaskLogic.h"
#include "game/views/public/node/GoodsNode.h"

namespace qm {
namespace {

// The panel is placed by its centre, (224, 316). The positions below are relative to the panel,
// not to the screen.
constexpr Rect kPanel{24, 72, 400, 488};
constexpr double kLeft = 35;
constexpr Vec2 kDescription{kLeft, 416};
constexpr Size kDescriptionBox{330, 250};
constexpr double kProgressY = 252;
constexpr double kPointsY = 216;
constexpr Vec2 kFirstCell{72, 140};
constexpr double kCellPitch = 85;
constexpr int kCellsShown = 4;
constexpr Vec2 kClaim{200, 52};

} // namespace

Node& addGoalPanel(Node& screen) {
    return ui::createNineSlice({.pic = "equiproad_ui/equiplist_bg.png",
                                .size = {kPanel.width, kPanel.height},
                                .pos = kPanel.center(),
                                .parent = &screen});
}

Label& addGoalDescription(Node& panel, std::string_view text) {
    return ui::createLabel({.txt = text,
                            .color = COLOR::FONT4,
                            .dimensions = kDescriptionBox,
                            .anchor = Anchor::topLeft,
                            .pos = kDescription,
                            .parent = &panel});
}

TaskRewardLayer::TaskRewardLayer(bool isAchievement) : isAchievement_(isAchievement), panel_(addGoalPanel(*this)) {}

// `taskInfo` must be set, as it is read without a check; a goal without a gift bag is fine and
// shows no rewards.
void TaskRewardLayer::updateInfo(const TaskGoalInfo& task) {
    const TaskRow& row = *task.taskInfo;
    // This also removes the old claim button, so `claim_` has to be set again below before it is
    // used.
    panel_.removeAllChildren();
    addGoalDescription(panel_, row.introduce);
    addLine("lchar_ren_wu_zhuang_tai", formatText("%d/%d", task.taskParam, row.iCondition), kProgressY);
    if (isAchievement_)
        addLine("lchar_huo_de_cheng_jiu", std::to_string(row.points), kPointsY);
    if (task.giftBagInfo)
        addRewards(*task.giftBagInfo);

    // The handler holds its own copy of the goal, so it doesn't depend on the caller's object
    // after this method returns.
    claim_ = ui::createButton({.stem = "common/btn/a_normalbtn",
                               .font = {{.txt = zq::text("lchar_ling_qu_jiang_li"), .size = 26, .color = COLOR::FONT4}},
                               .pos = kClaim,
                               .parent = &panel_},
                              onRelease([task] { logic<TaskLogic>().fun_GetRewardClick(task); }));
    // The button works for a claimable goal only. A claimed one also gets another caption; in any
    // other state the button is disabled but still offers the reward.
    claim_->setEnabled(task.status == TaskStatus::Claimable);
    if (task.status == TaskStatus::Claimed)
        rewardFinish();
}

// `updateInfo` must have run before this, since it creates the button.
void TaskRewardLayer::rewardFinish() {
    claim_->setEnabled(false);
    claim_->lbl->setText(zq::text("lchar_yi_ling_qu"));
}

void TaskRewardLayer::addLine(std::string_view captionKey, const std::string& value, double y) {
    ui::createLabel({.txt = zq::text(captionKey) + value,
                     .size = 22,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {kLeft, y},
                     .parent = &panel_});
}

void TaskRewardLayer::addRewards(const GiftBagRow& bag) {
    int cells = 0;
    // A count of zero or less takes up no cell, and once four cells are filled the rest is
    // dropped. The cells stand at x 72, 157, 242 and 327.
    const auto addCell = [&](GOODS_TYPE kind, int id, Amount count) {
        if (count > 0 && cells < kCellsShown) {
            panel_.addAt<GoodsNode>(kFirstCell + Vec2(kCellPitch * cells++, 0))
                .initNode(kind, id, count, "common/equip/a_eqitem_bg1.png");
        }
    };
    const auto addCells = [&](GOODS_TYPE kind, const std::vector<IdCount>& items) {
        for (const auto [id, count] : items)
            addCell(kind, id, count);
    };
    // The order of these calls decides what is shown when there is more than fits. A bag with
    // gold, money and three props shows the gold, the money and the first two props. The three
    // currencies have no item id and pass 0.
    addCell(GOODS_TYPE::gold, 0, bag.gold);
    addCell(GOODS_TYPE::exp, 0, bag.exp);
    addCell(GOODS_TYPE::money, 0, bag.money);
    const GiftBagItems& items = StaticData::loadGiftBag(bag);
    addCells(GOODS_TYPE::prop, items.propsCalc);
    addCells(GOODS_TYPE::equipment, items.equipmentCalc);
    addCells(GOODS_TYPE::card, items.cardCalc);
    addCells(GOODS_TYPE::fragment, items.fragmentCalc);
}

} // namespace qm
