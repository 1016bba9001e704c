#pragma once

#include "game/data/bag/BagItem.h"
#include "game/views/layers/bag/BagDialog.h"

namespace qm {

class BagItemNode;
class PriceItem;
class StoreScrollLayer;

namespace ui {
class ZoomItem;
}

/// Lets the player choose on a wheel how many of a cell's stack to sell, and starts the sale.
class SellCountDialog : public BagDialog {
public:
    explicit SellCountDialog(BagItemNode& cell);

private:
    void addItem();
    void addWheel();
    void fun_onScrollItemCreate(ui::ZoomItem& slot) const;
    void fun_onScrollItemSelect(const ui::ZoomItem& slot);
    void confirm();

    Handle<BagItemNode> cell_;
    BagItem item_;
    int count_ = 1;
    Handle<StoreScrollLayer> wheel_;
    Handle<PriceItem> total_;
};

} // namespace qm
