#pragma once

#include "game/data/store/GoodsLook.h"
#include "game/views/public/node/IconNode.h"

namespace qm {

/// Adds the framed picture of some goods, with the fragment mark where it is due. Unknown goods get an empty frame.
IconNode& addGoodsIcon(Node& parent, const GoodsLook& goods, Vec2 pos = {});

} // namespace qm
