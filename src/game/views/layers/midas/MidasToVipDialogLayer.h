#pragma once

#include "game/views/public/layer/VipBuyConfirmLayer.h"

namespace qm {

/// Compares the gold hand's allowance with that of the next VIP level, and offers the VIP pages. Nothing opens it.
class MidasToVipDialogLayer : public VipBuyConfirmLayer {
public:
    MidasToVipDialogLayer();
};

} // namespace qm
