#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>

namespace qm {

/// A strip of small card icons, one place for each entry of a line-up's text: the encounter's team on its screen, and
/// a team of the team picker. An entry that names no card of the player's leaves its place empty.
class TeamLineup : public Node {
public:
    static constexpr Size kSize{426, 70};

    TeamLineup() : Node(kSize) {}

    /// The distance between the middles of two places.
    void setItemSpacing(double points) { spacing_ = points; }
    /// Makes the whole strip a button.
    void initListener(std::function<void()> onClick);
    /// Shows the line-up, and gives its text without the entries that it could not show.
    std::string initItem(const std::string& lineup);

private:
    double spacing_ = 89;
};

} // namespace qm
