#pragma once

#include "platform/engine/Node.h"

#include <deque>
#include <string>

namespace qm::ui {

/// The tips strip: shows the texts that it is given one after another, each rising into it and out again. It is
/// anchored at its lower left, takes no touches, and shows nothing while it has no text.
class TipsScrollView : public Node {
public:
    TipsScrollView(Size size, double secondsPerTip, double lineHeight);

    /// A text that is already waiting is not queued again, and of too many the oldest are dropped.
    void pushTip(std::string text);

private:
    void showNext();

    double secondsPerTip_;
    double lineHeight_;
    std::deque<std::string> waiting_;
    bool showing_ = false;
};

} // namespace qm::ui
