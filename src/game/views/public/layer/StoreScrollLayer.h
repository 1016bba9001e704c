#pragma once

#include "game/views/public/layer/ZoomListLayer.h"

#include <string>

namespace qm {

/// A small wheel of three rows, whose middle one is the selection.
class StoreScrollLayer : public ZoomListLayer {
public:
    static constexpr Size kSize{123, 180};

    explicit StoreScrollLayer(std::string delegateName)
        : ZoomListLayer(
              std::move(delegateName),
              {.viewSize = kSize, .itemSize = {123, 60}, .totalCount = 10, .visibleCount = 3, .selectionSlot = 2},
              kLeastItems) {}

private:
    static constexpr int kLeastItems = 9;
};

} // namespace qm
