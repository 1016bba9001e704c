#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

/// One row of a sort picker's list, around its origin.
class TrainCardSortItem : public Node {
public:
    explicit TrainCardSortItem(std::string_view text);
};

} // namespace qm
