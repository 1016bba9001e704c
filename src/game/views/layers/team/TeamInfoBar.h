#pragma once

#include "platform/engine/Node.h"
#include "util/Numbered.h"

#include <functional>

namespace qm {

class BitmapLabel;
class Button;
class Label;

/// What surrounds a team's formation, on the design area: the three tabs, the combat power and the status strip.
class TeamInfoBar : public Node {
public:
    /// `onTab` hears a tap on the tab of a team other than the one shown.
    explicit TeamInfoBar(const std::function<void(int)>& onTab);

    /// Selects the team's tab, and shows its combat power.
    void showTeam(int team);
    /// Adds the team's name, its status and the time for which it stays busy.
    void showStatus(int team);

private:
    void addStatusStrip();

    Numbered<Handle<Button>, 3> tabs_;
    Handle<BitmapLabel> combat_;
    Handle<Label> time_;
    Handle<Label> status_;
};

} // namespace qm
