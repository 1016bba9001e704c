#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string_view>

namespace qm {

/// What the sea's dialogs share, around their origin: the dimmed window, a frame 10 points below the middle, and a
/// touch that ends outside the frame, which closes the dialog. It takes every touch that its buttons leave.
class SeaDialog : public Node {
protected:
    SeaDialog(std::string_view framePicture, std::function<void()> close);

private:
    Rect frame_;
    std::function<void()> close_;
};

} // namespace qm
