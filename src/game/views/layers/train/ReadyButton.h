#pragma once

#include "game/views/public/layer/ButtonLayer.h"

#include <functional>
#include <string_view>

namespace qm {

/// A button that glows while its action is ready, and is grey, but still takes taps, while it is not.
class ReadyButton : public ButtonLayer {
public:
    ReadyButton(std::string_view caption, std::function<void()> onTap);

    void update_action(bool isOk);

private:
    Handle<Sprite> glow_;
};

} // namespace qm
