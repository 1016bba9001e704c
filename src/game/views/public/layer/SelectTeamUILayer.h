#pragma once

#include "game/views/public/layer/WindowDialog.h"

#include <functional>

namespace qm {

/// The picker of one of the player's open teams, over the screen that adds it. Choosing one makes it the player's
/// current team; a choice, or a touch that ends beside the window, closes it.
class SelectTeamUILayer : public WindowDialog {
public:
    SelectTeamUILayer();

private:
    void choose(int team);
};

/// One team in the picker: its badge, its power and its cards.
class SelectTeamItemNode : public Node {
public:
    static constexpr Size kSize{542, 120};

    SelectTeamItemNode(int order, std::function<void(int team)> itemClickInvoke);
};

} // namespace qm
