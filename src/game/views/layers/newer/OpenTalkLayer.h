#pragma once

#include "platform/engine/Node.h"

namespace qm {

class SpeechBubble;

/// The dialogue before the tutorial's first step. Each tap shows the next line; after the last it starts that step and
/// removes itself.
class OpenTalkLayer : public Layer {
public:
    OpenTalkLayer();

private:
    void addSpeakers();
    void addBubble();
    void showLine();
    void nextLine();

    /// The row of the line shown.
    int mTalkIndex;
    Handle<Node> boy_;
    Handle<Node> girl_;
    Handle<SpeechBubble> bubble_;
};

} // namespace qm
