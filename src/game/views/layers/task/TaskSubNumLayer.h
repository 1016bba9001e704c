#pragma once

#include "platform/engine/Node.h"

namespace qm {

class Label;

/// Shows how many of a section's daily attempts are left, and may offer to buy them back.
class TaskSubNumLayer : public Node {
public:
    explicit TaskSubNumLayer(bool withBuy);

    void updateNum(int left, int perDay);

private:
    void buy() const;

    int curNum = 0;
    int totalNum = 0;
    Handle<Label> count_;
};

} // namespace qm
