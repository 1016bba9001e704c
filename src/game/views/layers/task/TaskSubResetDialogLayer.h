#pragma once

#include "game/views/layers/task/TaskPayDialog.h"

namespace qm {

/// Offers to restore the attempts of a sub section.
class TaskSubResetDialogLayer : public TaskPayDialog {
public:
    TaskSubResetDialogLayer(Amount price, int resetsMade);
};

} // namespace qm
