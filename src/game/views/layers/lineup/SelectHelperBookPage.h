#pragma once

#include "game/views/layers/lineup/Lineup.h"
#include "game/views/layers/lineup/SelectHelperBookItem.h"

#include <string_view>
#include <vector>

namespace qm {

class Label;

/// One page of the line-up book, around its origin: four tiles in reading order, over the page number.
class SelectHelperBookPage : public Node {
public:
    static constexpr int kTiles = 4;
    enum class Side { Left, Right };

    SelectHelperBookPage(Side side, TileHandler handler);

    void initTitle(std::string_view text);
    /// Shows a page (from 1) of the cards, and marks those of the line-up.
    void initialData(int pageNo, const CardList& cards, const Lineup& lineup, BookMode mode,
                     BookLook look = BookLook::Campaign);
    void resetItem(const CardInfo& card);

private:
    TileHandler handler_;
    std::vector<Handle<SelectHelperBookItem>> tiles_;
    Handle<Label> number_;
};

} // namespace qm
