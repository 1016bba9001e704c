#pragma once

#include "game/data/bag/BagItem.h"
#include "game/views/layers/bag/BagPanel.h"

namespace qm {

class ListView;

/// Stands in for a tab's panel, and gathers the ticked stacks of that tab for one sale.
class BagSellBoxLayer : public BagPanel {
public:
    explicit BagSellBoxLayer(BagKind tab);

    /// Marks the whole stack for the sale.
    void add_Item(int id);
    void remove_Item(int id);

private:
    void update_Layer();

    BagKind tab_;
    Handle<ListView> list_;
};

} // namespace qm
