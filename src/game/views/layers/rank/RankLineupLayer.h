#pragma once

#include "platform/engine/Node.h"

#include <vector>

namespace qm {

/// A player's line-up as figures in two rows, three behind and two in front, ordered by their place in battle. It
/// rebuilds a moment after it is given a line-up, behind a spinner while the figures load; of several line-ups given
/// in a row only the last is built, and nothing is built once the strip is gone.
class RankLineupLayer : public Node {
public:
    static constexpr int kSpots = 5;

    RankLineupLayer();

    /// Static card ids; those that the static data lacks, and those past the fifth, are left out.
    void refreshLineup(std::vector<int> cardIds);

private:
    void scheLineup();
    void addFigures();

    std::vector<int> cards_;
    /// Owns the timer and the load of the rebuild under way, so that a new one calls both off.
    Handle<Node> rebuild_;
    Handle<Node> spinner_;
    Handle<Node> heroViews_;
};

} // namespace qm
