#pragma once

#include "game/views/public/layer/PageScrollLayer.h"

namespace qm {

/// Pages with an arrow on either side, each shown while there is a page that way.
class ArrowPages : public PageScrollLayer {
public:
    ArrowPages(int pageCount, Size viewSize, Size pageSize, int startIndex = 1);

protected:
    virtual void turned(int index);

private:
    Node& addArrow(int step);

    Handle<Node> leftArrow;
    Handle<Node> rightArrow;
};

} // namespace qm
