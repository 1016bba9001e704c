/*
 * Builds one row of a sweep's result from the bottom up: the grid of icons, the line of experience
 * and gold for a battle, then the heading. Icons are first collected in icons_, then placed by
 * layOutIcons, which needs the final count, and addHeading sets the row's size from the height so
 * far. A repeating timer then reveals the icons in the order they were added, and onRevealed tells
 * the owner to go on.
 */
#include "game/views/layers/task/TaskSweepResultItemNode.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/Reward.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/FuturesSprite.h"
#include "game/views/public/node/PropSprite.h"

namespace qm {
namespace {

constexpr double kWidth = 525;
constexpr int kIconsPerLine = 6;
constexpr Size kCell{88, 90};
constexpr double kGridFoot = 15;
constexpr double kTick = 0.2;
constexpr double kAmountsHeight = 50;
constexpr double kHeadingHeight = 70;

} // namespace

TaskSweepResultItemNode::TaskSweepResultItemNode(std::function<void(double)> onRevealed, double delay)
    : onRevealed_(std::move(onRevealed)),
      delay_(delay),
      timer_(scheduler::scheduleGlobal(
          *this, [this](double) { tick(); }, kTick)) {}

void TaskSweepResultItemNode::initNode(int battleNumber, const Reward& reward) {
    addIcons(reward);
    // Goods are added after the other rewards, so they come last in the grid and in the reveal.
    for (const FuturesRow& goods : reward.futures)
        addIcon<FuturesSprite>(goods.num).initFutures(goods.futureId);
    const double grid = layOutIcons();

    const double y = grid + kAmountsHeight / 2;
    const auto addAmount = [&](const std::string& text, double x) {
        ui::createLabel(
            {.txt = text, .size = 24, .color = COLOR::FONT1, .anchor = Anchor::left, .pos = {x, y}, .parent = this});
    };
    addAmount(formatText("Exp:%d", reward.exp), 128);
    addAt<Sprite>({304, y}, "common/coin.png");
    addAmount(formatText(":%d", reward.gold), 326);
    // With 7 icons the grid takes 195, so the amounts stand at 220 and the whole row is 315 high.
    addHeading(formatText("%s%d%s", zq::text("lchar_di"), battleNumber, zq::text("task.sweep.zhan")),
               grid + kAmountsHeight + kHeadingHeight);
}

void TaskSweepResultItemNode::initExtraReward(const std::vector<PropStack>& props) {
    addIcons({.props = props});
    addHeading(zq::text("task.sweep.extra"), layOutIcons() + kHeadingHeight);
}

template <class Icon>
Icon& TaskSweepResultItemNode::addIcon(Amount count) {
    auto& icon = add<Icon>();
    icon.intCurNum(count);
    // The icon's own children, such as its count, have to fade together with it.
    icon.setCascadeOpacity(true);
    // Hidden and small until tick() fades it in and scales it up to 1.
    icon.setOpacity(0);
    icon.setScale(0.1);
    icons_.emplace_back(icon);
    return icon;
}

void TaskSweepResultItemNode::addIcons(const BagRows& rows) {
    for (const FragmentStack& fragments : rows.fragments) {
        auto& icon = addIcon<CardSprite>(fragments.num);
        icon.initCardWithId(fragments.cardId);
        icon.initFragment();
    }
    // One stack can give two icons: 2 whole pieces and 5 fragments appear side by side, each with
    // its own count.
    for (const EquipStack& pieces : rows.equips) {
        if (pieces.num > 0)
            addIcon<EquipSprite>(pieces.num).init(pieces.equipId);
        if (pieces.fragNum > 0) {
            auto& icon = addIcon<EquipSprite>(pieces.fragNum);
            icon.init(pieces.equipId);
            icon.initFragment();
        }
    }
    for (const PropStack& props : rows.props)
        addIcon<PropSprite>(props.num).initProp(props.propsId);
}

double TaskSweepResultItemNode::layOutIcons() {
    const int count = static_cast<int>(icons_.size());
    // Rounds up to whole lines: 7 icons make 2 lines and a height of 195. No icons still take one
    // line, 105 high, which leaves room for the text below.
    const double height = kCell.height * std::max(1, (count + kIconsPerLine - 1) / kIconsPerLine) + kGridFoot;
    // Centred as a whole, as the drops of a battle's result page are: a short last line keeps to the columns above it.
    const int columns = std::min(count, kIconsPerLine);
    for (int index = 0; index < count; ++index) {
        const auto [line, column] = std::div(index, kIconsPerLine);
        icons_[index]->setPosition(kWidth / 2 + centredInRow(column, columns, kCell.width),
                                   height - (line + 0.5) * kCell.height);
    }
    if (icons_.empty()) {
        ui::createLabel(
            {.language = "task.sweep.empty", .color = COLOR::FONT3, .pos = {kWidth / 2, height / 2}, .parent = this});
    }
    return height;
}

void TaskSweepResultItemNode::addHeading(const std::string& text, double height) {
    setSize({kWidth, height});
    ui::createLabel({.txt = text,
                     .size = 26,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT2,
                     .pos = {kWidth / 2, height - 28},
                     .parent = this});
    addAt<Sprite>({kWidth / 2, height - 56}, "combat_ui/line.png");
}

void TaskSweepResultItemNode::tick() {
    // The first tick starts nothing. With 3 icons, ticks 2 to 4 start one each and the fifth ends
    // the row.
    const std::size_t due = ticks_++;
    if (due > icons_.size()) {
        // Stopped before the callback, so that the row reports only once.
        scheduler::unscheduleGlobal(timer_);
        // The wait grows with the row: 3 icons give 0.6 seconds, none or one gives 0.5.
        onRevealed_(icons_.size() <= 1 ? 0.5 : kTick * static_cast<double>(icons_.size()));
    } else if (due > 0) {
        icons_[due - 1]->run(
            act::sequence({act::delay(delay_), act::parallel({act::fadeIn(0.2), act::scaleTo(0.2, 1)})}));
    }
}

} // namespace qm
