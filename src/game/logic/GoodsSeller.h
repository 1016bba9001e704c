#pragma once

#include "frame/base/BaseLogic.h"

namespace qm {

class ShopSlot;

/// A logic that sells the goods of `StoreShopItem` cells.
class GoodsSeller : public virtual BaseLogic {
public:
    /// Asks for the goods of a cell, which shows that they are sold out once they are bought.
    virtual void fun_BuyCommodity(int id, ShopSlot& cell) = 0;
    /// The shop screen, to which a cell adds its purchase dialog.
    virtual Node& shopScreen() = 0;
};

} // namespace qm
