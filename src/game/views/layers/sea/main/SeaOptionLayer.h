#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class Label;

/// The sea map's bottom bar, on the design area: the rules, the market, the reset and the resets left. The reset
/// takes taps only while resets are left; until the first count it shows none.
class SeaOptionLayer : public Layer {
public:
    struct Actions {
        std::function<void()> rule;
        std::function<void()> market;
        std::function<void()> reset;
    };

    explicit SeaOptionLayer(Actions actions);

    void refreshInfo(int resetsLeft);

private:
    Handle<Button> reset_;
    Handle<Label> count_;
};

} // namespace qm
