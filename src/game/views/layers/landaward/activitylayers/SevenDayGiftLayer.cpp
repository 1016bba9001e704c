/*
 * Places up to seven day tiles in two rows and lets the claimable ones send their claim. The tiles
 * are built once from the shared activity record, and the status at that moment decides whether a
 * tile gets a listener, a claimed cover or neither. Later calls of update() compare the record
 * with the stored statuses and cover the tiles claimed since.
 */
#include "game/views/layers/landaward/activitylayers/SevenDayGiftLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/logic/ActivityLogic.h"
#include "game/views/layers/landaward/RewardIcon.h"
#include "game/views/public/layer/ButtonLayer.h"

namespace qm {
namespace {

constexpr Rect kContent{250, 440, 580, 60};
constexpr int kMostTiles = 7;
constexpr int kTilesInFirstRow = 4;
constexpr Vec2 kFirstTile{322, 340};
// The second row starts further right so that its three tiles sit centred under the four above:
// the rows run from 322 to 757 and from 394 to 684, with their middles at 539.5 and 539.
constexpr Vec2 kSecondRow{394, 180};
constexpr double kTilePitch = 145;
constexpr Vec2 kRibbon{-40, 52};
constexpr double kRibbonTurn = -47;
constexpr Vec2 kReward{0, 10};
constexpr Vec2 kName{0, -52};

} // namespace

SevenDayGiftLayer::SevenDayGiftLayer() : record(activityMainInfo().SevenDayGiftInfo) {
    ui::createRichText({.txt = contentOf(ActivityId::SevenDayGift),
                        .contentSize = {kContent.width, 0},
                        .color = COLOR::FONT4,
                        .size = 18,
                        .anchor = Anchor::topLeft,
                        .pos = kContent.at(Anchor::topLeft),
                        .parent = this});
    // A longer list is cut at seven tiles; a shorter one simply gives fewer.
    for (int index = 0; index < std::min<int>(record.taskList.size(), kMostTiles); ++index)
        create_Btn(index);
}

void SevenDayGiftLayer::create_Btn(int index) {
    const ActivityTaskInfo& task = record.taskList[index];
    // Index 5 is the second tile of the lower row, at x = 394 + 145 * (5 - 4) = 539.
    const Vec2 place = index < kTilesInFirstRow ? kFirstTile + Vec2(kTilePitch * index, 0)
                                                : kSecondRow + Vec2(kTilePitch * (index - kTilesInFirstRow), 0);
    auto& tile = addAt<ButtonLayer>(place, "landreward/props_bg1.png");
    Tile& entry = items.emplace_back(Tile{task.taskId, &tile, task.status});
    // The tile has room for one reward, so the first that isn't of the pieces kind stands for the
    // day. If there is none, the tile has neither icon nor name, but keeps its ribbon and can
    // still be claimed.
    const auto first =
        std::ranges::find_if(task.giftList, [](const RewardItem& gift) { return gift.type != RewardKind::pieces; });
    if (first != task.giftList.end()) {
        Node& reward = addRewardIcon(tile, *first, kReward, *this, EquipmentBonuses::Left);
        // A claimable tile takes the touch itself.
        if (auto* held = dynamic_cast<ButtonLayer*>(&reward); held && task.status == ActivityTaskInfo::Claimable)
            held->setTouchEnabled(false);
        ui::createLabel(
            {.txt = first->name, .size = 16, .color = COLOR::FONT4, .maxWidth = 124, .pos = kName, .parent = &tile});
    }
    // The ribbon and the day on it share one place and one z, so the label has to be added after
    // the picture to lie on top.
    ui::createSprite({.pic = "landreward/vipbonus_bg.png", .pos = kRibbon, .parent = &tile, .z = 2});
    ui::createLabelBMFont({.font = "appassets/fonts/day_num.fnt",
                           .txt = ui::textOf("sevenday.day", index + 1),
                           .pos = kRibbon,
                           .scale = 0.8,
                           .parent = &tile,
                           .z = 2})
        .setRotation(kRibbonTurn);
    // A tile that is neither claimable nor claimed gets no listener. The handler copies the task
    // id, as items may still move its elements.
    if (task.status == ActivityTaskInfo::Claimable) {
        tile.setListener([taskId = task.taskId] {
            if (mayClaim(ActivityId::SevenDayGift))
                logic<ActivityLogic>().send_SevenDayGiftGet(taskId);
        });
    } else if (task.status == ActivityTaskInfo::Claimed) {
        change_GottenStatus(entry);
    }
}

// The cover and the tick lie above the ribbon's z of 2. Each call adds new sprites, so callers
// must come here once per tile; with touch off, the tile can't send a second claim.
void SevenDayGiftLayer::change_GottenStatus(Tile& tile) {
    tile.btn->setTouchEnabled(false);
    ui::createSprite({.pic = "landreward/props_maks.png", .parent = tile.btn.get(), .z = 3});
    ui::createSprite({.pic = "common/clear_cheng.png", .pos = {32, -40}, .parent = tile.btn.get(), .z = 4});
    tile.status = ActivityTaskInfo::Claimed;
}

void SevenDayGiftLayer::update() {
    for (std::size_t index = 0; index < items.size() && index < record.taskList.size(); ++index) {
        // The check of the stored status keeps the cover from being stacked again at each update.
        if (record.taskList[index].status == ActivityTaskInfo::Claimed &&
            items[index].status != ActivityTaskInfo::Claimed)
            change_GottenStatus(items[index]);
    }
}

} // namespace qm
