#pragma once

#include "platform/core/Timers.h"
#include "platform/engine/nodes/Shapes.h"

#include <vector>

namespace qm {

class CombatHostLogic;
struct DramaRow;

/// A section's story over the paused battle, one line at a time. A tap, or a wait, brings the next line. At the end,
/// and on the skip button, it asks the host to remove it.
class CombatDramaLayer : public Veil {
public:
    /// There is at least one line.
    CombatDramaLayer(CombatHostLogic& host, std::vector<const DramaRow*> lines);

    void displayNext();

private:
    void showLine(const DramaRow& line);

    CombatHostLogic& host_;
    std::vector<const DramaRow*> dramaDatas_;
    std::size_t next_ = 0;
    Handle<Node> line_;
    TimerId step_ = TimerId::None;
};

} // namespace qm
