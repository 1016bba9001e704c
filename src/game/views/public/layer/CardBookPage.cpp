/*
 * Lays out up to four entries at a time and keeps each cell it makes, hidden, for when its page
 * comes back. fun_Refresh drops those cells before showing a page, so it is the call for changed
 * entries; fun_Poll alone would go on showing a kept cell with its old entry and mode.
 */
#include "game/views/public/layer/CardBookPage.h"

#include "frame/ui/Factories.h"

#include <utility>

namespace qm {
namespace {

constexpr Vec2 kNumberPlace{0, -224};

} // namespace

CardBookPage::CardBookPage(CardBookListener listener, CardBookCells cells)
    : listener_(std::move(listener)), cells_(cells) {
    number_ = ui::createLabel({.txt = "-1-", .size = 18, .color = COLOR::BLACK, .pos = kNumberPlace, .parent = this});
}

void CardBookPage::fun_Refresh(int pageNo, std::span<CardBookEntry> entries, CardBookMode mode) {
    // The cache is emptied before the nodes go, so fun_Poll finds nothing to reuse.
    for (const Handle<CardBookItem>& cell : std::exchange(cacheItems_, {}))
        removeNode(cell);
    fun_Poll(pageNo, entries, mode);
}

void CardBookPage::fun_Poll(int pageNo, std::span<CardBookEntry> entries, CardBookMode mode) {
    for (const Handle<CardBookItem>& cell : cacheItems_)
        cell->setVisible(false);
    for (int slot = 1; slot <= kCells; ++slot) {
        // Places count from 1 through the whole book: page 3, slot 2 is place 10, which reads
        // entries[9].
        const int place = (pageNo - 1) * kCells + slot;
        if (CardBookItem* kept = isItemById(place))
            kept->setVisible(true);
        else if (place >= 1 && place <= std::ssize(entries)) {
            auto& cell = addAt<CardBookItem>(cells_.places[slot], entries[place - 1], place, mode, listener_);
            cell.setScale(cells_.scale);
            cacheItems_.emplace_back(cell);
        }
    }
    number_->setText(formatText("-%d-", pageNo));
    number_->setVisible(mode != CardBookMode::Players);
}

CardBookItem* CardBookPage::isItemById(int place) const {
    for (const Handle<CardBookItem>& cell : cacheItems_) {
        if (cell->mId == place)
            return cell.get();
    }
    return nullptr;
}

} // namespace qm
