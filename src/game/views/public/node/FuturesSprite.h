#pragma once

#include "game/views/public/node/IconNode.h"

#include <string_view>

namespace qm {

/// One of the exchange's goods, always in the frame of grade 1.
class FuturesSprite : public IconNode {
public:
    /// Without `pic`, that of the static row.
    void initFutures(int goodsId, std::string_view pic = {}, Callback onClick = {});
};

} // namespace qm
