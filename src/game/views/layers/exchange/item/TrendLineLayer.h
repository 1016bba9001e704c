#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <vector>

namespace qm {

/// A good's recent prices drawn as a line over a plot 445 wide and 120 high, with the highest price written above its
/// point in red and the lowest below its point in green.
class TrendLineLayer : public Node {
public:
    static constexpr Size kPlot{445, 120};
    static constexpr int kLeastSlots = 5;

    struct Plot {
        std::vector<Vec2> points;
        /// Where the lowest price first stands and the highest last stands, from 1; 0 for no prices.
        int min = 0;
        int max = 0;
    };

    /// The oldest first. An empty list draws nothing.
    explicit TrendLineLayer(const std::vector<Amount>& values);

    /// All prices equal draws a flat line at the bottom.
    static Plot calculate(const std::vector<Amount>& values);
};

} // namespace qm
