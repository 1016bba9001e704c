#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// The loudspeaker's message did not go out for want of a loudspeaker: the dialog leads to the store, or sends it for
/// the price that the server named, if the player has that much.
class NoTyphonDialogLayer : public Layer {
public:
    NoTyphonDialogLayer();
};

} // namespace qm
