#pragma once

#include "frame/base/BaseContainer.h"

namespace qm {

/// Holds the tutorial's overlay, above every other container.
class NewerContainer : public BaseContainer {
public:
    NewerContainer();
};

} // namespace qm
