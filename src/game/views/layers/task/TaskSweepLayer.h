#pragma once

#include "platform/engine/Node.h"
#include "rules/CampaignRules.h"

namespace qm {

class Button;
class PropSprite;

/// The sweep panel at the bottom right of a section screen: the scrolls held, and buttons for many sweeps and for one.
class TaskSweepLayer : public Node {
public:
    explicit TaskSweepLayer(bool isSubLine);

    /// Sets how many the first button sweeps. At 0 both are disabled.
    void updateNum(int count);
    /// Shows the number of scrolls held now.
    void refreshInfo();

    static int scrollsHeld();

private:
    int num = kMostSweeps;
    Handle<PropSprite> scrolls_;
    Handle<Button> many_;
    Handle<Button> once_;
};

} // namespace qm
