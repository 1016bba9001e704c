/*
 * Builds the whole page of a won battle at once and lets delays reveal it from top to bottom. The
 * star bar opens first and the stars fly in; the figures follow at 0.8 seconds, the divider at 1,
 * the cards at 1.1 and the drops at 1.25. These times are set separately in the methods, so a
 * change to one section doesn't shift the others. Drops are first collected as children of one
 * node and given their places afterwards.
 */
#include "game/views/layers/task/TaskResultRewardLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/CombatRewardInfo.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/layers/task/TaskResultCardExpNode.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/FuturesSprite.h"
#include "game/views/public/node/PropSprite.h"
#include "rules/CampaignRules.h"

namespace qm {
namespace {

constexpr Vec2 kStarGroup{0, 224};
constexpr double kStarPitch = 112;
constexpr Vec2 kStarFlight{200, 550};
constexpr Vec2 kJolt{-15, -15};
constexpr Vec2 kInfoRow{0, 128};
constexpr Vec2 kDivider{0, 94};
constexpr Vec2 kCardRow{0, 24};
constexpr double kCardPitch = 95;
constexpr Vec2 kDropGrid{0, -108};
constexpr int kDropsInRow = 6;
constexpr Vec2 kDropPitch{88, -80};

Node& addFigure(Node& row, const std::string& text, Color color) {
    return ui::createLabel(
        {.txt = text, .size = 28, .fontName = FONT::TE_HEI, .color = color, .stroke = 2, .parent = &row});
}

// Whole cards get an icon apiece, while fragments of a card share one icon with a number. The
// lookup comes before the icon is added, so a skipped drop leaves no gap in the grid.
void addCardDrops(Node& grid, const Reward& reward) {
    for (const CardRecord& card : reward.cards) {
        if (staticData().CardData.find(card.cardId))
            grid.add<CardSprite>().initCardWithId(card.cardId);
    }
    for (const FragmentStack& stack : reward.fragments) {
        if (!staticData().CardData.find(stack.cardId))
            continue;
        auto& icon = grid.add<CardSprite>();
        icon.initCardWithId(stack.cardId);
        icon.initFragment();
        icon.intCurNum(stack.num);
    }
}

// A count of zero or less adds nothing. The caller relies on this, as it tries both the whole
// pieces and the fragments of each stack: 2 pieces and 0 fragments give one icon, 2 and 5 give
// two.
void addEquipmentDrop(Node& grid, int equipId, int count, bool isFragment) {
    if (count <= 0 || !staticData().EquipmentData.find(equipId))
        return;
    auto& icon = grid.add<EquipSprite>();
    icon.init(equipId);
    if (isFragment)
        icon.initFragment();
    icon.intCurNum(count);
}

void addItemDrops(Node& grid, const Reward& reward) {
    for (const EquipStack& stack : reward.equips) {
        addEquipmentDrop(grid, stack.equipId, stack.num, false);
        addEquipmentDrop(grid, stack.equipId, stack.fragNum, true);
    }
    for (const PropStack& stack : reward.props) {
        if (!staticData().PropsData.find(stack.propsId))
            continue;
        auto& icon = grid.add<PropSprite>();
        icon.initProp(stack.propsId);
        icon.intCurNum(stack.num);
    }
    for (const FuturesRow& goods : reward.futures) {
        if (!staticData().FuturesGoodsData.find(goods.futureId))
            continue;
        auto& icon = grid.add<FuturesSprite>();
        icon.initFutures(goods.futureId);
        icon.intCurNum(goods.num);
    }
}

} // namespace

TaskResultRewardLayer::TaskResultRewardLayer(const CombatRewardInfo& outcome) {
    add<Sprite>(kResultPageShade);
    addStars(outcome.star);
    addInfoRow(outcome);
    addDivider();
    addCardRow(outcome.cardGains);
    addDrops(outcome);
}

void TaskResultRewardLayer::addStars(int stars) {
    constexpr double kBarSeconds = 0.2;
    Node& group = addAt(kStarGroup);
    Sprite& bar = group.add<Sprite>("task_ui/res/star_bg.png");
    bar.setScaleX(0);
    bar.run(act::scaleTo(kBarSeconds, 1));

    // The two moves cancel out, so the group ends where it began. A jolt lasts 0.1 seconds and the
    // stars land 0.2 apart, so one is over before the next begins. The group is the parent of the
    // stars that call this.
    const auto jolt = [&group] { group.run(act::sequence({act::moveBy(0.05, kJolt), act::moveBy(0.05, -kJolt)})); };
    // The loop runs over the slots, not the stars earned: each slot gets its dark star, and a
    // count above `kMostStars` adds nothing more.
    for (int index = 0; index < kMostStars; ++index) {
        const Vec2 slot{centredInRow(index, kMostStars, kStarPitch), 0};
        group.addAt<Sprite>(slot, "task_ui/res/star_d.png");
        if (index >= stars)
            continue;
        // The star starts 200 to the right of its slot and 550 above it. Its depth of 1 keeps it
        // in front of dark stars that are added later.
        Sprite& star =
            ui::createSprite({.pic = "task_ui/res/star_n.png", .pos = slot + kStarFlight, .parent = &group, .z = 1});
        // The first star waits for the bar to open, leaves at 0.2 seconds and lands at 0.5; the
        // second lands at 0.7.
        star.run(act::sequence({act::delay(kBarSeconds + 0.2 * index), act::moveTo(0.3, slot), act::call(jolt)}));
    }
}

void TaskResultRewardLayer::addInfoRow(const Reward& reward) {
    constexpr Size kGap{32, 0};
    Node& row = addRisingGroup(*this, kInfoRow, 0.8);
    // The list is evaluated from left to right, so the parts are created in the order they are
    // shown. The nodes made from `kGap` are blank spacers, 32 wide, that part the level, the exp
    // and the coins.
    ui::adjustCenterX({&addFigure(row, formatText("Lv.%d", userInfo().level), COLOR::WHITE), &row.add(kGap),
                       &row.add<Sprite>("task_ui/res/exp_icon.png"),
                       &addFigure(row, formatText("+%d", reward.exp), COLOR::GREEN), &row.add(kGap),
                       &row.add<Sprite>("train_ui/coin_icon.png"),
                       &addFigure(row, formatText("+%d", reward.gold), COLOR::FONT7)},
                      0, 8);
}

void TaskResultRewardLayer::addDivider() {
    Sprite& line = addAt<Sprite>(kDivider, "combat_ui/line.png");
    line.setScaleX(0);
    // The line is drawn out from zero width between 1 and 1.2 seconds.
    line.run(act::sequence({act::delay(1), act::scaleTo(0.2, 1)}));
}

void TaskResultRewardLayer::addCardRow(const std::vector<CombatCardLevelupInfo>& cardExps) {
    Node& row = addRisingGroup(*this, kCardRow, 1.1);
    const int count = static_cast<int>(cardExps.size());
    for (int index = 0; index < count; ++index)
        row.addAt<TaskResultCardExpNode>({centredInRow(index, count, kCardPitch), 0}, cardExps[index]);
}

// The grid's children must be nothing but icons, since both their number and their order set the
// layout.
void TaskResultRewardLayer::addDrops(const Reward& reward) {
    Node& grid = addRisingGroup(*this, kDropGrid, 1.25);
    addCardDrops(grid, reward);
    addItemDrops(grid, reward);

    // Fewer than six drops are centred by their own count. With eight, the columns are laid out
    // for six, and the last two go under the first two columns, 80 lower.
    const int columns = std::min(static_cast<int>(grid.childCount()), kDropsInRow);
    int index = 0;
    for (Node* icon : grid.children()) {
        // The line is worked out before `index` is raised in the call below.
        const int line = index / kDropsInRow;
        icon->setPosition(centredInRow(index++ % kDropsInRow, columns, kDropPitch.x), line * kDropPitch.y);
    }
}

} // namespace qm
