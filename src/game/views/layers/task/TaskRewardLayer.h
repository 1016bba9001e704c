#pragma once

#include "game/data/task/TaskGoalInfo.h"
#include "platform/engine/Node.h"

namespace qm {

class Button;
class Label;

/// Adds the parchment on which the goal screens describe what is selected, and gives it back to be written on.
Node& addGoalPanel(Node& screen);
/// Adds a text in the panel's box for descriptions.
Label& addGoalDescription(Node& panel, std::string_view text);

/// The panel that describes one task of a group, with its reward and the button that claims it.
class TaskRewardLayer : public Node {
public:
    /// The panel of an achievement also tells its points.
    explicit TaskRewardLayer(bool isAchievement);

    void updateInfo(const TaskGoalInfo& task);
    /// Shows the task as claimed.
    void rewardFinish();

private:
    void addLine(std::string_view captionKey, const std::string& value, double y);
    void addRewards(const GiftBagRow& bag);

    bool isAchievement_;
    Node& panel_;
    Handle<Button> claim_;
};

} // namespace qm
