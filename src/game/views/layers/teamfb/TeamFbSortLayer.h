#pragma once

#include "platform/engine/Node.h"

namespace qm {

class Label;

/// The foot of the dungeons' list: where the selected dungeon stands, and a filter button that offers nothing yet.
class TeamFbSortLayer : public Node {
public:
    TeamFbSortLayer();

    /// Shows "<position>/<total>".
    void fun_indexChange(int position, int total);

private:
    Handle<Label> lblNumIndex_;
};

} // namespace qm
