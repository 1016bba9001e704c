#pragma once

#include "platform/core/Timers.h"
#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

class BitmapLabel;
class Label;
class Progress;

/// What every loading screen shows over its background: the logo, the bar with its light and figure, a state line, and
/// a tip that changes at an interval.
class LoadingProgress : public Layer {
public:
    explicit LoadingProgress(double tipSeconds);

    void RefreshPro(int percent);
    void RefreshInfo(std::string_view text);
    void stopTips();

private:
    void addBar();
    void addLines();
    void showTip();

    Handle<Progress> barPro;
    Handle<Node> barTag;
    Handle<BitmapLabel> lblPro;
    Handle<Label> lblState;
    Handle<Label> lblLoadingTips;
    TimerId tipHandle = TimerId::None;
};

} // namespace qm
