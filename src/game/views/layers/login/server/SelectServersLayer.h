#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

/// The list of this run's servers, around its origin. Its marks show the choice as it was when it was built.
class SelectServersLayer : public Node {
public:
    explicit SelectServersLayer(std::function<void()> close);
};

} // namespace qm
