#pragma once

#include "game/views/layers/landaward/ActivityLayer.h"

#include <vector>

namespace qm {

class ButtonLayer;
struct SevenDayGiftInfo;

/// The seven-day gift: a tile for each day of the player's first week, with its first reward. A tile whose day has
/// come is tapped to claim it.
class SevenDayGiftLayer : public ActivityPanel {
public:
    SevenDayGiftLayer();

    void update() override;

private:
    struct Tile {
        int taskId = 0;
        Handle<ButtonLayer> btn;
        int status = 0;
    };

    void create_Btn(int index);
    void change_GottenStatus(Tile& tile);

    const SevenDayGiftInfo& record;
    std::vector<Tile> items;
};

} // namespace qm
