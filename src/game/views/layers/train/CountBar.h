#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

class Label;
class Progress;

/// A bar with "<value>/<whole>" on it, around its origin.
class CountBar : public Node {
public:
    explicit CountBar(Size size, double countSize = 16);

    /// Full when nothing is needed.
    void show(double value, int whole);
    void clear();
    /// Without a picture, the usual one.
    void setFill(std::string_view picture = {});

private:
    Handle<Progress> fill_;
    Handle<Label> count_;
};

} // namespace qm
