#pragma once

#include "platform/engine/Node.h"

#include <vector>

namespace qm {

struct PropsInfo;

/// Lists the props that an advancement gave back, for the middle of a confirm box. More than three are drawn smaller.
class TrainReturnLayer : public Node {
public:
    explicit TrainReturnLayer(const std::vector<PropsInfo>& givenBack);
};

} // namespace qm
