#pragma once

#include "game/views/layers/task/TaskPayDialog.h"

namespace qm {

/// Offers the sweep scrolls that the player lacks, at one each.
class TaskSweepDialogLayer : public TaskPayDialog {
public:
    explicit TaskSweepDialogLayer(int missing);

private:
    TaskSweepDialogLayer(int missing, Amount price);
};

} // namespace qm
