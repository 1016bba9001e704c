#pragma once

#include "game/views/layers/store/BuyItemDialogLayer.h"

namespace qm {

class IconNode;

/// What a slot of a shop shows, around its origin: the picture of its goods with their count, the price, the name and,
/// once they are sold, the stamp. A tap on the picture opens the purchase dialog on the shop's screen; the dialog
/// closes when the slot is sold and when it goes, as it does when the goods are renewed, so that it never buys from a
/// list that is gone. Goods of an unknown kind get an empty frame, which takes no taps.
class ShopSlot : public Node {
public:
    /// Also closes the purchase dialog.
    void update_item(bool soldOut);

protected:
    ShopSlot(GoodsLook goods, int num, PriceParams price, bool soldOut, std::int64_t slotId);

    /// The screen that takes the purchase dialog; null when there is none.
    virtual Node* dialogHost() = 0;
    /// The dialog's buy button asks for the purchase.
    virtual void buy() = 0;

private:
    void exiting() override;
    void itemClicked();

    Purchase purchase_;
    Handle<IconNode> item;
    Handle<Node> img_Sellout;
    Handle<BuyItemDialogLayer> buyLayer;
};

} // namespace qm
