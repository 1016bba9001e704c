/*
 * Replaces the previous grid with a new one on each call, so tiles never pile up. Lines past the
 * eighth get no tile.
 */
#include "game/views/layers/train/BonusTiles.h"

#include "frame/ui/Factories.h"

#include <cstdlib>

namespace qm {

void BonusTiles::show(const std::vector<std::string>& lines) {
    constexpr int kTiles = 8;
    constexpr double kGap = 4;
    removeAllChildren();
    for (int i = 0; i < kTiles; ++i) {
        const auto [row, column] = std::div(i, 2);
        // Offsets are counted in steps from the grid's middle: tile 3 is row 1, column 1, so it
        // lands at +0.5 step in both x and y.
        const Vec2 place((column - 0.5) * (tile_.width + kGap), (1.5 - row) * (tile_.height + kGap));
        const bool filled = i < std::ssize(lines);
        ui::createNineSlice({.pic = filled ? "train_ui/property_bg.png" : "train_ui/property_none.png",
                             .size = tile_,
                             .pos = place,
                             .parent = this});
        if (filled)
            ui::createRichText({.txt = lines[i], .color = COLOR::FONT1, .size = 18, .pos = place, .parent = this});
    }
}

} // namespace qm
