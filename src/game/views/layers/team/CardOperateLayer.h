#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class TeamFigure;

/// The four buttons around the selected position of a team. It begins transparent.
class CardOperateLayer : public Node {
public:
    enum class Command { Leader, Detail, Reset, Close };

    explicit CardOperateLayer(const std::function<void(Command)>& onCommand);

    /// Enables the buttons that apply to a figure. The last hero of a team cannot be taken out.
    void setMode(const TeamFigure& figure, int heroesInTeam);

private:
    Handle<Button> leader_;
    Handle<Button> detail_;
    Handle<Button> reset_;
};

} // namespace qm
