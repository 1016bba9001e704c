#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string_view>

namespace qm {

/// The opacity of the black behind a dimmed result page.
inline constexpr int kResultPageDimming = 150;
/// Darkens what lies behind the texts of a page.
inline constexpr char kResultPageShade[] = "task_ui/res/page_shade.png";

/// The x of the n-th of several things that stand in a centred row, counted from 0.
inline double centredInRow(int index, int count, double pitch) {
    return (index - (count - 1) / 2.0) * pitch;
}

/// Adds a group that, after a delay, rises into its place and fades in.
Node& addRisingGroup(Node& page, Vec2 place, double delay);

/// The two buttons of a lost battle, which lead to the training of heroes and to the slot machines. Each passes
/// `jump` the name of its screen.
void addWaysToImprove(Node& page, const std::function<void(std::string_view screen)>& jump);

/// Dims the window behind a page and takes every touch. One that begins outside the box of a dialog around the page's
/// position runs `close` a moment later.
void dimAndCloseBeside(Node& page, std::function<void()> close);

} // namespace qm
