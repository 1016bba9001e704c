/*
 * Sets up the VIP offer for the gold hand's allowance, with a callback that shows the Vip screen.
 */
#include "game/views/layers/midas/MidasToVipDialogLayer.h"

#include "game/views/layers/container/RootContainerLayer.h"

namespace qm {

MidasToVipDialogLayer::MidasToVipDialogLayer() {
    initLayer(VipAllowance::GoldHand, [] { rootContainer().fun_Show("Vip"); });
}

} // namespace qm
