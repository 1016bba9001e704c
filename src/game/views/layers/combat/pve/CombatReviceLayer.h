#pragma once

#include "game/views/public/layer/WindowDialog.h"

#include <functional>

namespace qm {

/// The offer to revive a fallen team for premium money. No battle opens it, and no request stands behind it: whoever
/// shows it says what its two buttons do.
class CombatReviceLayer : public WindowDialog {
public:
    static constexpr int kPrice = 100;

    CombatReviceLayer(std::function<void()> giveUp, std::function<void()> revive);
};

/// A row of four buff pictures. No battle shows it.
class CombatBufferLayer : public Layer {
public:
    CombatBufferLayer();
};

} // namespace qm
