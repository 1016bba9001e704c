#pragma once

#include "game/data/sea/SeaMainInfo.h"
#include "game/views/public/layer/WindowDialog.h"

namespace qm {

/// Who holds a post: the holder's portrait, level and name, the post's number, and his cards with the health that
/// they have left. Only the open post offers the fight button. A touch outside the frame closes it.
class SeaViewTeamDialogLayer : public WindowDialog {
public:
    SeaViewTeamDialogLayer(std::function<void()> fight, std::function<void()> close);

    void initLayer(int postId, const SeaAdventure& holder, SeaPostStatus status);

private:
    std::function<void()> fight_;
};

} // namespace qm
