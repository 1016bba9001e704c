#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

#include <functional>

namespace qm {

/// What the shop, the top-up screen and the VIP screen share: the backdrop and the frame on it.
class StoreScreen : public BaseTitleBodyLayer {
public:
    static constexpr char kBackdrop[] = "store_ui/set_bg.jpg";

protected:
    explicit StoreScreen(const ScreenTraits& traits);

    /// The button in the frame's bottom right corner.
    void addCornerButton(std::string_view captionKey, std::function<void()> onTap);
};

/// What the tap on a button that leads elsewhere does: its sound, and the screen of that name.
void leadTo(std::string_view screen);

} // namespace qm
