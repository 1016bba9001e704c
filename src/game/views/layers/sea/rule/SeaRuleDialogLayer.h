#pragma once

#include "game/views/public/layer/WindowDialog.h"

namespace qm {

/// The sea's rules: a title and seven texts, each below the one before it, and an OK button. It closes by that button
/// or a touch outside it.
class SeaRuleDialogLayer : public WindowDialog {
public:
    explicit SeaRuleDialogLayer(std::function<void()> close);
};

} // namespace qm
