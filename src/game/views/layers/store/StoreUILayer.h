#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

namespace qm {

/// The store hub, which leads to the slot machine, the top-up screen and the goods shop.
class StoreUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Store"};

    StoreUILayer();

private:
    void fun_enter(int tag) override;
};

} // namespace qm
