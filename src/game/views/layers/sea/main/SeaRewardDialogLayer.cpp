/*
 * Shows the contents of an opened box as a timed sequence. The constructor starts the title and
 * the line and leaves the OK button hidden; `initLayer` must follow, as it adds the cells and
 * reveals the button last. It first collects one filling function per cell, because the number of
 * cells decides the layout, and only then creates and places them.
 */
#include "game/views/layers/sea/main/SeaRewardDialogLayer.h"

#include "frame/ui/Factories.h"
#include "game/views/layers/sea/main/SeaRewardItemNode.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/public/layer/DialogParts.h"

#include <functional>

namespace qm {
namespace {

/// A little below the middle of the screen, round which the dialog is laid out.
constexpr Vec2 kWindowPlace{0, -10};

constexpr Vec2 kTitle{0, 130};
constexpr Vec2 kLine{0, 96};
constexpr double kLineWidth = 440;
constexpr double kCellsY = -4;
constexpr double kCellPitch = 150;
/// More than three cells stand closer, four to a row.
constexpr double kCrowdedPitch = 124;
constexpr int kCrowdedRow = 4;
constexpr double kRowPitch = 122;
constexpr Vec2 kOk{0, -150};
// The title fades in until 0.5 seconds and the line grows until 0.7, which is when the first cell
// appears.
constexpr double kFirstReveal = 0.7;
constexpr double kRevealStep = 0.2;
constexpr double kRevealSeconds = 0.2;
constexpr double kSmall = 0.1;

// Sets the starting state from which `reveal` fades and grows a node; the two belong together.
void hideForReveal(Node& node) {
    node.setOpacity(0);
    node.setScale(kSmall);
}

Action reveal(double delay) {
    return act::sequence(
        {act::delay(delay), act::parallel({act::fadeIn(kRevealSeconds), act::scaleTo(kRevealSeconds, 1)})});
}

} // namespace

// `close` goes both to the window and to the OK button, so either way of closing does the same.
SeaRewardDialogLayer::SeaRewardDialogLayer(std::function<void()> close)
    : WindowDialog({.picture = ui::kWindowPicture, .place = kWindowPlace, .sound = false}, close) {
    Label& title = ui::createLabel(
        {.language = "sea.reward.info", .size = 28, .color = COLOR::FONT1, .pos = kTitle, .parent = this});
    title.setOpacity(0);
    title.run(act::fadeIn(0.5));
    Sprite& line = ui::createSprite({.pic = "sea/reward_line.png", .pos = kLine, .parent = this});
    line.setScaleX(0);
    line.run(act::sequence({act::delay(0.5), act::scaleTo(0.2, 1, 1)}));
    ok_ = ui::addWindowButton(*this, zq::text("lchar_que_ding"), kOk, onRelease(close));
    hideForReveal(*ok_);
}

// Meant for one call per dialog, since cells are added and none removed. Amounts of zero and empty
// lists give no cell, so at most seven appear.
void SeaRewardDialogLayer::initLayer(Amount gold, Amount rareMetal, const Reward& items) {
    // Each function holds copies of the values it shows.
    std::vector<std::function<void(SeaRewardItemNode&)>> cells;
    if (gold > 0)
        cells.emplace_back([gold](SeaRewardItemNode& cell) {
            cell.initGold();
            cell.initNum(gold);
        });
    if (rareMetal > 0)
        cells.emplace_back([rareMetal](SeaRewardItemNode& cell) {
            cell.initRareMetal();
            cell.initNum(rareMetal);
        });
    if (!items.cards.empty())
        cells.emplace_back(
            [card = items.cards.front().cardId](SeaRewardItemNode& cell) { cell.initCard(card, false); });
    if (!items.fragments.empty())
        cells.emplace_back([fragment = items.fragments.front()](SeaRewardItemNode& cell) {
            cell.initCard(fragment.cardId, true);
            cell.initNum(fragment.num);
        });
    if (!items.equips.empty()) {
        // One equipment entry can give two cells, one for whole pieces and one for fragments.
        const EquipStack& equip = items.equips.front();
        if (equip.num > 0)
            cells.emplace_back([equip](SeaRewardItemNode& cell) {
                cell.initEquip(equip.equipId, false);
                cell.initNum(equip.num);
            });
        if (equip.fragNum > 0)
            cells.emplace_back([equip](SeaRewardItemNode& cell) {
                cell.initEquip(equip.equipId, true);
                cell.initNum(equip.fragNum);
            });
    }
    if (!items.props.empty())
        cells.emplace_back([prop = items.props.front()](SeaRewardItemNode& cell) {
            cell.initProp(prop.propsId);
            cell.initNum(prop.num);
        });

    const int count = static_cast<int>(cells.size());
    const bool crowded = count > 3;
    // At least 1, so that an empty reward doesn't divide by zero below; it then has no rows, and
    // OK appears after 0.7 seconds.
    const int perRow = crowded ? kCrowdedRow : std::max(count, 1);
    // Rounds up: 7 cells at 4 to a row give (7 + 3) / 4 = 2 rows.
    const int rows = (count + perRow - 1) / perRow;
    double delay = kFirstReveal;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        // The last row may be shorter and is centred by its own count: of 7 cells it holds 3.
        const int inRow = std::min(perRow, count - row * perRow);
        // The row index is reversed because y grows upwards, so the first row lands on top.
        const Vec2 place{centredInRow(index % perRow, inRow, crowded ? kCrowdedPitch : kCellPitch),
                         kCellsY + centredInRow(rows - 1 - row, rows, kRowPitch)};
        auto& cell = addAt<SeaRewardItemNode>(place, *this);
        cells[static_cast<std::size_t>(index)](cell);
        hideForReveal(cell);
        cell.run(reveal(delay));
        delay += kRevealStep;
    }
    // `delay` has moved past the last cell: with three cells at 0.7, 0.9 and 1.1 seconds, OK
    // follows at 1.3.
    ok_->run(reveal(delay));
}

} // namespace qm
