/*
 * Turns a list of prices into plot coordinates and draws them. The static calculate() does the
 * arithmetic without touching any node; the constructor then joins its points with segments and
 * labels the two extremes. The places of the extremes count from 1, so the constructor takes 1 off
 * before it indexes.
 */
#include "game/views/layers/exchange/item/TrendLineLayer.h"

#include "frame/ui/Factories.h"
#include "platform/engine/nodes/Shapes.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr double kRadius = 1;
constexpr double kFigureSize = 22;

} // namespace

TrendLineLayer::Plot TrendLineLayer::calculate(const std::vector<Amount>& values) {
    Plot plot;
    if (values.empty())
        return plot;
    Amount lowest = values.front();
    Amount highest = values.front();
    // The first price starts as both extremes, which is why the loop begins at the second.
    plot.min = plot.max = 1;
    for (std::size_t place = 1; place < values.size(); ++place) {
        const Amount price = values[place];
        if (price < lowest) {
            lowest = price;
            plot.min = static_cast<int>(place) + 1;
        }
        // With >= the latest of equal highs wins, while < above keeps the earliest of equal lows:
        // 100, 104, 98, 104 gives min 3 and max 4.
        if (price >= highest) {
            highest = price;
            plot.max = static_cast<int>(place) + 1;
        }
    }
    // Fewer than five prices still share five slots, so a short history fills only the left part:
    // three prices stand at x 89, 178 and 267.
    const double slots = std::max<double>(kLeastSlots, static_cast<double>(values.size()));
    // The spread, but at least a tenth of the lowest price, so that small moves stay small.
    const double range = std::max(std::floor(static_cast<double>(lowest) * 0.1), static_cast<double>(highest - lowest));
    // A range of 0 (equal prices below 10) draws the line flat at the bottom.
    const double unitHeight = range > 0 ? kPlot.height / range : 0;
    // For 100, 104, 98, 104 the range is max(9, 6) = 9, so a unit is 13.3 high and the points lie
    // at 26.7, 80, 0 and 80.
    const double unitWidth = kPlot.width / slots;
    for (std::size_t place = 0; place < values.size(); ++place) {
        plot.points.push_back(
            {static_cast<double>(place + 1) * unitWidth, static_cast<double>(values[place] - lowest) * unitHeight});
    }
    return plot;
}

TrendLineLayer::TrendLineLayer(const std::vector<Amount>& values) {
    setSize(kPlot);
    const Plot plot = calculate(values);
    if (plot.points.empty())
        return;
    // Green when the last price is below the first, red when it is higher or equal.
    const Color color = values.front() > values.back() ? Color{0, 255, 0} : Color{255, 0, 0};
    LineNode& line = add<LineNode>();
    for (std::size_t place = 0; place < plot.points.size(); ++place) {
        const Vec2 from = plot.points[place];
        // The last point reaches a little further, so that a single price shows as a dot.
        const Vec2 to = place + 1 < plot.points.size() ? plot.points[place + 1] : from + Vec2(1, 1);
        line.addSegment(from, to, kRadius, color);
    }
    const auto at = [&](int place) { return plot.points[static_cast<std::size_t>(place - 1)]; };
    ui::createLabel({.txt = values[static_cast<std::size_t>(plot.max - 1)],
                     .size = kFigureSize,
                     .color = {255, 0, 0},
                     .stroke = 1.5,
                     .anchor = Anchor::bottom,
                     .pos = at(plot.max),
                     .parent = this});
    ui::createLabel({.txt = values[static_cast<std::size_t>(plot.min - 1)],
                     .size = kFigureSize,
                     .color = {0, 255, 0},
                     .stroke = 1.5,
                     .anchor = Anchor::top,
                     .pos = at(plot.min),
                     .parent = this});
}

} // namespace qm
