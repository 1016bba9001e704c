#pragma once

#include "game/data/store/ShopStoreMainInfo.h"
#include "platform/engine/Node.h"

namespace qm {

class BuyItemDialogLayer;
class GoodsSeller;
class IconNode;

/// One slot of a shop, around its origin. A tap on its picture opens the purchase dialog, which closes with the cell.
class StoreShopItem : public Node {
public:
    StoreShopItem(StoreGoodsInfo goods, GoodsSeller& seller);

    /// Also closes the purchase dialog.
    void update_item(bool soldOut);

private:
    void exiting() override;
    void openBuyDialog();

    StoreGoodsInfo mData;
    Handle<GoodsSeller> seller_;
    Handle<IconNode> item;
    Handle<Node> img_Sellout;
    Handle<BuyItemDialogLayer> buyLayer;
};

} // namespace qm
