#pragma once

#include "game/views/layers/task/TaskType.h"
#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

class Label;

/// The badge and the name of a line, at the top left of its screens.
class TaskTitleLayer : public Node {
public:
    explicit TaskTitleLayer(TASKTYPE type);

    void updateTitle(std::string_view text);

private:
    Handle<Label> lbl_title;
};

} // namespace qm
