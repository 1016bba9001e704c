#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

class Label;

/// The tutorial's speech bubble, positioned by its lower left.
class SpeechBubble : public Node {
public:
    explicit SpeechBubble(std::string_view text);

    void setText(std::string_view text);
    /// For a longer line: slightly larger type, in a box as high as the text.
    void fitToText();

private:
    Handle<Label> label_;
};

/// Adds the guide who speaks the tutorial, by her lower left.
void addGuide(Node& parent, Vec2 place, bool mirrored = false);

} // namespace qm
