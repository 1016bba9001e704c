#pragma once

#include "game/views/public/layer/ZoomListLayer.h"

#include <functional>

namespace qm {

enum class CardOrder;

/// The zoom list of a sort picker: by default four rows of 250 x 51, with the selection in the top one.
class TrainSortScrollLayer : public ZoomListLayer {
public:
    explicit TrainSortScrollLayer(std::string name, std::string_view highlight = {},
                                  const ui::ZoomLayout& layout = {{250, 224}, {250, 51}, 5, 4, 1, {}})
        : ZoomListLayer(std::move(name), layout, layout.totalCount, {}, highlight) {}
};

/// One row of that list, around its origin.
class TrainCardSortItem : public Node {
public:
    explicit TrainCardSortItem(std::string_view text);
};

/// The picker of the card list's order. A tap beside it reports the order that it was turned to, and removes it.
class CardSortLayer : public Layer {
public:
    CardSortLayer(CardOrder current, std::function<void(CardOrder)> onClose);

private:
    void addPanel();
    /// The order of a row: they begin with the current one, and go round.
    int tagOf(int row) const;

    int firstTag_;
    int selectItemId_;
};

} // namespace qm
