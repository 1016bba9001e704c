#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// Lies over a whole scene and sees every touch: it draws a burst under the finger and sends the heartbeat. Once the
/// message road has stopped, a touch offers a restart instead.
class TouchEffectLayer : public Layer {
public:
    /// A screen that must block every touch for a while sets its `swallow`, and clears it afterwards.
    TouchListener& listener;

    TouchEffectLayer();

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void showBurst(int number, const Touch& touch);
    static void appStop();

    /// The moves since the last burst, of whichever finger.
    int moveCount = 0;
};

} // namespace qm
