#pragma once

#include "game/data/battle/Reward.h"
#include "game/views/public/layer/WindowDialog.h"

namespace qm {

/// What a box gave: the title and its line come first, then the cells one after another, then the OK button. It
/// shows the coins, the rare metal and the first row of each list, and closes by OK or a touch outside it.
class SeaRewardDialogLayer : public WindowDialog {
public:
    explicit SeaRewardDialogLayer(std::function<void()> close);

    void initLayer(Amount gold, Amount rareMetal, const Reward& items);

private:
    Handle<Node> ok_;
};

} // namespace qm
