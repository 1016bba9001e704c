#pragma once

#include "game/views/public/layer/WindowDialog.h"

namespace qm {

class Label;
class TeamFbLogic;

/// The selected dungeon's members ranked by their contribution, with the player's own place and share. A tap anywhere
/// hides it; the screen shows it again.
class TeamFbContributeLayer : public WindowDialog {
public:
    explicit TeamFbContributeLayer(TeamFbLogic& logic);

    void fun_Refresh();

private:
    TeamFbLogic& logic_;
    Handle<Node> updateLayer_;
    Handle<Label> lab_myRank_;
    Handle<Label> lab_myContribute_;
};

} // namespace qm
