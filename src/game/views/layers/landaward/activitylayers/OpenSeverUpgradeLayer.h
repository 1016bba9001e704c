#pragma once

#include "game/views/layers/landaward/ActivityLayer.h"

#include <vector>

namespace qm {

class Button;
class TableScrollLayer;
struct ActivityTaskInfo;
struct OpenSeverUpgradeInfo;

/// The level race: a row for each target level with its rewards. A row whose level the player has reached is
/// claimed; any other leads to the campaign's chapters, where levels are won.
class OpenSeverUpgradeLayer : public ActivityPanel {
public:
    OpenSeverUpgradeLayer();

    void update() override;

private:
    struct Row {
        int taskId = 0;
        Handle<Button> btn;
        int status = 0;
    };

    void create_Btn(int index);
    void change_GottenStatus(Row& row);
    void tap(const Row& row, bool reached);

    const OpenSeverUpgradeInfo& record;
    Handle<TableScrollLayer> grid_;
    std::vector<Row> items;
};

} // namespace qm
