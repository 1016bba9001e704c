/*
 * Cuts one page's share out of the whole card list and builds a new tile for each card in it. The
 * heading and the number label are made once and stay, while the tiles are replaced at each
 * `initialData`.
 */
#include "game/views/layers/lineup/SelectHelperBookPage.h"

#include "frame/ui/Factories.h"
#include "util/Numbered.h"

#include <utility>

namespace qm {
namespace {

constexpr Numbered<Vec2, SelectHelperBookPage::kTiles> kPlaces{{{{-74, 79}, {74, 79}, {-74, -91}, {74, -91}}}};
constexpr Vec2 kHeading{0, 182};
constexpr Vec2 kNumber{0, -188};

} // namespace

SelectHelperBookPage::SelectHelperBookPage(Side side, TileHandler handler) : handler_(std::move(handler)) {
    addAt<Sprite>(kHeading, side == Side::Left ? "common/pageleft.png" : "common/pagelight.png");
    number_ = ui::createLabel({.size = 18, .color = COLOR::FONT1, .pos = kNumber, .parent = this});
}

void SelectHelperBookPage::initTitle(std::string_view text) {
    ui::createLabel(
        {.txt = text, .size = 22, .fontName = FONT::TE_HEI, .color = COLOR::FONT1, .pos = kHeading, .parent = this});
}

void SelectHelperBookPage::initialData(int pageNo, const CardList& cards, const Lineup& lineup, BookMode mode,
                                       BookLook look) {
    // `tiles_` is emptied before the loop, so it keeps no handle to a removed tile.
    for (const Handle<SelectHelperBookItem>& tile : std::exchange(tiles_, {}))
        removeNode(tile);
    // Page 3 skips 8 cards and shows `cards[8]` to `cards[11]`. With 9 cards the loop ends after
    // one tile, and a page beyond the list gets its number but no tiles.
    const int before = (pageNo - 1) * kTiles;
    for (int place = 1; place <= kTiles && before + place <= std::ssize(cards); ++place) {
        const CardInfo& card = *cards[before + place - 1];
        auto& tile = addAt<SelectHelperBookItem>(kPlaces[place], handler_, mode, look);
        tile.fun_Refresh(card, lineup.holds(card));
        tiles_.emplace_back(tile);
    }
    number_->setText(formatText("-%d-", pageNo));
}

void SelectHelperBookPage::resetItem(const CardInfo& card) {
    for (const Handle<SelectHelperBookItem>& tile : tiles_)
        tile->resetSelect(card);
}

} // namespace qm
