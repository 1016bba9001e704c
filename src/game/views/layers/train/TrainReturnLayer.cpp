/*
 * Lays the returned props out as one centred row under a title, reading the vector only while the
 * layer is built.
 */
#include "game/views/layers/train/TrainReturnLayer.h"

#include "frame/ui/Factories.h"
#include "game/data/bag/BagStacks.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double kCellWidth = 156;
constexpr double kCellsAtFullSize = 3;

void fillCell(Node& cell, const PropsInfo& prop) {
    cell.add<Sprite>(formatText("train_ui/eqitem%d_b.png", prop.row->quality));
    ui::createSprite({.pic = formatText("props/%d.png", prop.row->pic), .scale = 0.75, .parent = &cell});
    ui::createLabel({.txt = prop.num,
                     .size = 22,
                     .color = COLOR::YELLOW,
                     .stroke = 2,
                     .anchor = Anchor::bottomRight,
                     .pos = {44, -46},
                     .parent = &cell});
    ui::createLabel({.txt = prop.row->name,
                     .size = 22,
                     .color = COLOR::FONT1,
                     .maxWidth = kCellWidth - 8,
                     .pos = {0, -74},
                     .parent = &cell});
}

} // namespace

TrainReturnLayer::TrainReturnLayer(const std::vector<PropsInfo>& givenBack) {
    ui::createLabel({.language = "train_equip_return",
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = {0, 152},
                     .parent = this});
    addAt<Sprite>({0, 120}, "message_ui/sys/a_msg_line.png").setSize({440, 10});

    const auto count = static_cast<double>(givenBack.size());
    Node& row = addAt({0, 28});
    // Four props give 3 / 4 = 0.75, so their row is 4 * 156 * 0.75 = 468 wide, the same as three
    // at full size. The lower bound of 3 keeps a shorter row from being enlarged and an empty one
    // from dividing by zero.
    row.setScale(kCellsAtFullSize / std::max(count, kCellsAtFullSize));
    // The centre of the first cell. With four cells it is -1.5 * 156 = -234, and the last lands on
    // 234.
    double x = -(count - 1) / 2 * kCellWidth;
    for (const PropsInfo& prop : givenBack) {
        // A prop whose row has `sysId` 0 isn't drawn, but `x` still moves on, so its place stays
        // blank.
        if (prop.row->sysId != 0)
            fillCell(row.addAt({x, 0}), prop);
        x += kCellWidth;
    }
}

} // namespace qm
