#pragma once

#include "platform/engine/Node.h"

#include <string>
#include <vector>

namespace qm {

/// Eight tiles in two columns, around its origin, for the bonuses of a piece of equipment.
class BonusTiles : public Node {
public:
    explicit BonusTiles(Size tile) : tile_(tile) {}

    /// The lines are rich text. The tiles beyond them are blank.
    void show(const std::vector<std::string>& lines);

private:
    Size tile_;
};

} // namespace qm
