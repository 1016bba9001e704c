#pragma once

#include "game/views/public/layer/ZoomListLayer.h"

namespace qm {

/// The zoom list of a sort picker: by default four rows of 250 x 51, with the selection in the top one.
class TrainSortScrollLayer : public ZoomListLayer {
public:
    explicit TrainSortScrollLayer(std::string name, std::string_view highlight = {},
                                  const ui::ZoomLayout& layout = {{250, 224}, {250, 51}, 5, 4, 1, {}})
        : ZoomListLayer(std::move(name), layout, layout.totalCount, {}, highlight) {}
};

} // namespace qm
