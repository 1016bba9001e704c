#pragma once

#include "game/views/layers/sea/main/SeaDialog.h"

namespace qm {

/// The sea's rules: a title and seven texts, each below the one before it, and an OK button. It closes by that button
/// or a touch outside it.
class SeaRuleDialogLayer : public SeaDialog {
public:
    explicit SeaRuleDialogLayer(std::function<void()> close);
};

} // namespace qm
