#pragma once

#include "game/data/exchange/ExchangeRecords.h"
#include "platform/engine/Node.h"

namespace qm {

class BuyItemDialogLayer;
class IconNode;

/// One slot of the exchange's shop, around its origin. A tap on its picture opens the purchase dialog, which closes
/// when the slot is sold or the goods are renewed.
class ExchangeShopItem : public Node {
public:
    explicit ExchangeShopItem(ExchangeGoodsInfo goods);

    /// Also closes the purchase dialog.
    void update_item(bool soldOut);

private:
    void exiting() override;
    void itemClicked();

    ExchangeGoodsInfo mData;
    Handle<IconNode> item;
    Handle<Node> img_Sellout;
    Handle<BuyItemDialogLayer> buyLayer;
};

} // namespace qm
