/*
 * Lays out the recharge tiers from the shared activity record when the page is made, then watches
 * that record for claims. The status of a tier decides its caption, its lettering and whether its
 * button takes touches. A tap sends the task's id to the server and leaves the tier as it is.
 * update() compares the record with the status stored for each tier and turns newly claimed ones
 * grey, through the same method that the first build uses.
 */
#include "game/views/layers/landaward/activitylayers/PayFeedbackLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/logic/ActivityLogic.h"
#include "game/views/layers/landaward/RewardIcon.h"
#include "game/views/public/layer/TableScrollLayer.h"

namespace qm {
namespace {

constexpr Vec2 kDates{540, 470};
// The view is as wide as three cells, 3 * 195 = 585.
constexpr Vec2 kGridCorner{248, 70};
constexpr Size kGridView{585, 375};
constexpr Size kTierCell{195, 235};
constexpr int kFirstTiersOfRow = 3;
constexpr int kMostRewards = 4;
constexpr double kHeadingY = 88;
constexpr Vec2 kFirstReward{-41, 38};
constexpr Vec2 kRewardPitch{82, -78};
constexpr Vec2 kButton{0, -92};

} // namespace

PayFeedbackLayer::PayFeedbackLayer() : record(activityMainInfo().PayFeedbackInfo) {
    ui::createLabel({.txt = zq::text("payfeedback.time") + record.openTime + "-" + record.closeTime,
                     .size = 20,
                     .color = COLOR::FONT4,
                     .pos = kDates,
                     .parent = this});
    // Cells are pushed into the grid by create_Btn(), so it is made and sized before the loop.
    grid_ = &addAt<TableScrollLayer>(kGridCorner, kGridView);
    grid_->setItemSize(kTierCell);
    for (int index = 0; index < static_cast<int>(record.taskList.size()); ++index)
        create_Btn(index);
    grid_->refreshPosition();
}

void PayFeedbackLayer::create_Btn(int index) {
    const ActivityTaskInfo& task = record.taskList[index];
    auto& cell = grid_->pushItem<Node>();
    // The first three tiers get one background, and those from index 3 on the other.
    ui::createSprite(
        {.pic = index < kFirstTiersOfRow ? "landreward/props_bg3.png" : "landreward/props_bg4.png", .parent = &cell});
    // Both labels are made without a place, because the heading is centred by their joint width,
    // known once both exist. With widths 60 and 40, the sum starts at -50 and the words at -50 +
    // 60 = 10.
    auto& sum = ui::createLabelBMFont(
        {.font = "appassets/fonts/upgrade_num.fnt", .txt = task.overParam, .anchor = Anchor::left, .parent = &cell});
    auto& words = ui::createLabelBMFont({.font = "appassets/fonts/upgradeword.fnt",
                                         .txt = zq::text("payfeedback.yuan"),
                                         .anchor = Anchor::left,
                                         .parent = &cell});
    const double width = sum.size().width + words.size().width;
    sum.setPosition({-width / 2, kHeadingY});
    words.setPosition({-width / 2 + sum.size().width, kHeadingY});
    int shown = 0;
    for (const RewardItem& gift : task.giftList) {
        // The tiers show no equipment fragments.
        if (gift.type == RewardKind::pieces || shown == kMostRewards)
            continue;
        // Rewards fill a block two wide, left to right and then down. The fourth has shown = 3, so
        // column 1 and row 1: x = -41 + 82 = 41, y = 38 - 78 = -40.
        const Vec2 place = kFirstReward + Vec2(kRewardPitch.x * (shown % 2), kRewardPitch.y * (shown / 2));
        addRewardIcon(cell, gift, place, *this, EquipmentBonuses::Left).setScale(0.8);
        // Counted here and not in the loop head, so that a skipped gift takes up no place.
        ++shown;
    }
    Tier& tier = items.emplace_back(Tier{task.taskId, {}, task.status});
    const bool claimable = task.status == ActivityTaskInfo::Claimable;
    // An unmet tier names the sum it needs; any status other than NotMet and Claimable gets the
    // claimed caption.
    const ui::CaptionParams caption =
        task.status == ActivityTaskInfo::NotMet
            ? ui::CaptionParams{.txt = ui::textOf("payfeedback.need", task.overParam),
                                .size = 16,
                                .color = COLOR::YELLOW}
            : ui::CaptionParams{.txt = zq::text(claimable ? "lchar_ling_qu" : "lchar_yi_ling_qu"),
                                .size = 18,
                                .color = COLOR::WHITE,
                                .stroke = 2};
    // One picture serves all three states, so the caption alone tells them apart. The handler
    // copies the task id and so depends on neither the tier's address nor the list.
    tier.btn = &ui::createButton({.norPic = "landreward/receive_btn.png",
                                  .selPic = "landreward/receive_btn.png",
                                  .disPic = "landreward/receive_btn.png",
                                  .font = caption,
                                  .pos = kButton,
                                  .parent = &cell},
                                 onRelease([this, taskId = task.taskId] {
                                     if (mayClaim(ActivityId::PayFeedback))
                                         logic<ActivityLogic>().send_PayFeedbackGet(taskId);
                                 }));
    // The sum still to reach is written plainly; the claim in the heavier face.
    if (task.status != ActivityTaskInfo::NotMet)
        tier.btn->lbl->setFont(FONT::TE_HEI);
    // Touch is off for an unmet tier, though its button isn't disabled as a claimed one is.
    tier.btn->setTouchEnabled(claimable);
    if (task.status == ActivityTaskInfo::Claimed)
        change_GottenStatus(tier);
}

// Size and colour are set along with the text, since the button may still carry the caption of
// another state, such as the smaller yellow one of an unmet tier.
void PayFeedbackLayer::change_GottenStatus(Tier& tier) {
    tier.btn->setEnabled(false);
    tier.btn->lbl->setText(zq::text("lchar_yi_ling_qu"));
    tier.btn->lbl->setFont(FONT::TE_HEI);
    tier.btn->lbl->setFontSize(18);
    tier.btn->lbl->setColor(COLOR::GRAY);
    tier.status = ActivityTaskInfo::Claimed;
}

// The stored status makes this cheap to call repeatedly: a tier already drawn as claimed is passed
// over. Other changes of status leave caption and touch as they were built.
void PayFeedbackLayer::update() {
    for (std::size_t index = 0; index < items.size() && index < record.taskList.size(); ++index) {
        if (record.taskList[index].status == ActivityTaskInfo::Claimed &&
            items[index].status != ActivityTaskInfo::Claimed)
            change_GottenStatus(items[index]);
    }
}

} // namespace qm
