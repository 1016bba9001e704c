#pragma once

#include "platform/core/Timers.h"
#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <functional>
#include <string>
#include <vector>

namespace qm {

struct BagRows;
struct PropStack;
struct Reward;

/// One row of a sweep's result, whose icons appear one after another.
class TaskSweepResultItemNode : public Node {
public:
    /// `delay` postpones each icon. When the last has been started, `onRevealed` gets the delay for the next row.
    TaskSweepResultItemNode(std::function<void(double)> onRevealed, double delay);

    void initNode(int battleNumber, const Reward& reward);
    void initExtraReward(const std::vector<PropStack>& props);

private:
    template <class Icon>
    Icon& addIcon(Amount count);
    void addIcons(const BagRows& rows);
    /// Gives the height that the icons take.
    double layOutIcons();
    void addHeading(const std::string& text, double height);
    void tick();

    std::function<void(double)> onRevealed_;
    double delay_;
    std::vector<Handle<Node>> icons_;
    std::size_t ticks_ = 0;
    TimerId timer_;
};

} // namespace qm
