/*
 * Wraps a zoom list and passes its item events on, together with the name that selects their
 * handlers.
 */
#include "game/views/public/layer/ZoomListLayer.h"

#include "frame/managers/ZoomScrollListener.h"

namespace qm {

ZoomListLayer::ZoomListLayer(std::string delegateName, ui::ZoomLayout layout, int minimumCount, Vec2 listPos,
                             std::string_view selectPicture)
    : list_(addAt<ui::ZoomScrollView>(listPos, std::move(layout),
                                      [name = std::move(delegateName)](std::string_view event, ui::ZoomItem& item) {
                                          zoomScrollItemDelegate(name, event, item);
                                      })),
      minimumCount_(minimumCount) {
    list_.setSelectItemLayer(selectPicture);
}

void ZoomListLayer::fun_initialize(std::optional<int> count) {
    // Rebuilding this way leaves `totalCount_` as it was.
    if (!count)
        return list_.initialize();
    totalCount_ = *count;
    // With a minimum of 4 and a count of 2, the list gets 4 items while `totalCount()` says 2.
    list_.initialize(std::max(*count, minimumCount_));
}

} // namespace qm
