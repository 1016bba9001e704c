#pragma once

#include "game/views/public/layer/WindowDialog.h"

#include <functional>
#include <string_view>

namespace qm {

/// A window over the dimmed bag screen, which a tap beside it closes.
class BagDialog : public WindowDialog {
protected:
    BagDialog(int dimming, std::string_view picture, Size size);

    /// What the window holds goes here; its origin is the window's middle.
    Node& body() const { return *body_; }
    void addConfirmButton(std::string_view textKey, Vec2 place, std::function<void()> action);

private:
    Handle<Node> body_;
};

} // namespace qm
