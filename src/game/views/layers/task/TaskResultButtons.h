#pragma once

#include "platform/engine/Node.h"

namespace qm {

class TaskCombatResultLayer;

/// The ways out of a battle's result, on the design area: back, again and next. The result screen, which must outlive
/// them, has one set and its level-up page another.
class TaskResultButtons : public Layer {
public:
    enum class Ways { BackOnly, AfterWin, AfterLoss };

    TaskResultButtons(TaskCombatResultLayer& result, Ways ways);
};

} // namespace qm
