#pragma once

#include "game/views/public/item/CardBookItem.h"
#include "util/Numbered.h"

#include <span>
#include <vector>

namespace qm {

class Label;

/// Where the four cells of a page stand, from the page's middle, and at what scale.
struct CardBookCells {
    /// Column by column: the left one above, the left one below, then the right ones.
    Numbered<Vec2, 4> places{{{{-86, 122}, {-86, -102}, {86, 122}, {86, -102}}}};
    double scale = 1;
};

/// One page of a card book, centred on the node's position: four cells over the page number. The entries must outlive
/// the cells.
class CardBookPage : public Node {
public:
    static constexpr int kCells = 4;

    /// Whether its cells may change their selection.
    bool mSelectedEventEnabled = true;

    explicit CardBookPage(CardBookListener listener, CardBookCells cells = {});

    /// Shows a page (from 1) of the entries, in new cells.
    void fun_Refresh(int pageNo, std::span<CardBookEntry> entries, CardBookMode mode = CardBookMode::Cards);
    /// Shows a page of the same entries as before, in the cells that it had then.
    void fun_Poll(int pageNo, std::span<CardBookEntry> entries, CardBookMode mode = CardBookMode::Cards);
    /// The cell of that place in the book, if it was made.
    CardBookItem* isItemById(int place) const;

private:
    CardBookListener listener_;
    CardBookCells cells_;
    std::vector<Handle<CardBookItem>> cacheItems_;
    Handle<Label> number_;
};

} // namespace qm
