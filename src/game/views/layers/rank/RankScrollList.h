#pragma once

#include "game/views/public/layer/ScrollListLayer.h"

namespace qm {

/// The zoom list of a board: ten rows at the least, eight in view, the selected one at the top, shaded towards its
/// foot.
class RankScrollList : public SortBarListLayer {
public:
    RankScrollList(std::string delegateName, std::string_view bgPicture, std::string_view selectPicture);

protected:
    /// A list of the same kind in another layout.
    RankScrollList(std::string delegateName, const ui::ZoomLayout& layout, int minimumCount, Vec2 listPos,
                   std::string_view bgPicture, std::string_view selectPicture);
};

} // namespace qm
