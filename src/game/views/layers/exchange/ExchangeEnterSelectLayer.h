#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// An overlay that offers the older futures screen, the investment screen and the shop. Making it asks for the market.
class ExchangeEnterSelectLayer : public Layer {
public:
    ExchangeEnterSelectLayer();
};

} // namespace qm
