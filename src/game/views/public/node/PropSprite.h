#pragma once

#include "game/views/public/node/IconNode.h"

#include <optional>

namespace qm {

/// A prop, always in the frame of grade 1.
class PropSprite : public IconNode {
public:
    /// Without `pic`, that of the static row.
    void initProp(int propId, std::optional<int> pic = {}, Callback onClick = {});
};

} // namespace qm
