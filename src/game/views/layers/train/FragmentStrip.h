#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class CountBar;

/// The strip at the foot of a panel, around its origin, with a hero's fragments on its left half.
class FragmentStrip : public Node {
public:
    Handle<CountBar> bar;
    Handle<Button> btnWhereOut;

    explicit FragmentStrip(std::function<void()> onWhereOut);
};

} // namespace qm
