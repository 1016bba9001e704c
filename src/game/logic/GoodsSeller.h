#pragma once

#include "frame/base/BaseLogic.h"

namespace qm {

class StoreShopItem;

/// A logic that sells the goods of `StoreShopItem` cells. After a purchase it tells `selectedItem` that it is sold out.
class GoodsSeller : public virtual BaseLogic {
public:
    /// The cell whose purchase was asked for last.
    Handle<StoreShopItem> selectedItem;

    virtual void fun_BuyCommodity(int id) = 0;
    /// The shop screen, to which a cell adds its purchase dialog.
    virtual Node& shopScreen() = 0;
};

} // namespace qm
