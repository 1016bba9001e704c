#pragma once

#include "game/data/bag/BagItem.h"
#include "game/views/public/layer/ZoomListLayer.h"

#include <string>
#include <vector>

namespace qm {

/// The lines of a tab of the bag as a zoom list. The bag screen itself uses a plain list.
class BagScrollLayer : public ZoomListLayer {
public:
    BagScrollLayer(const std::string& delegateName, BagKind tab, std::string_view selectPicture = {});

    /// Switches the cells on display to the sale of several, or back.
    void setMultiple(bool multiple);

private:
    void createLine(ui::ZoomItem& item) const;
    void changeLine(const ui::ZoomItem& item) const;

    std::vector<BagItem> items_;
    bool multiple_ = false;
};

} // namespace qm
