#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class ZoomListLayer;

/// A button that names an order of cards, and the picker behind it, on the design area. No screen makes it.
class TeamSortLayer : public Layer {
public:
    struct Host {
        /// The host's own list takes no touches while the picker is open.
        std::function<void(bool)> fun_SetScrollTouch;
        /// Hears the option chosen, from 1 to 5.
        std::function<void(int)> fun_onSort;
    };

    explicit TeamSortLayer(Host host);

private:
    void addPicker();
    void showPicker(bool shown);

    Host host_;
    Handle<Button> button_;
    Handle<Node> picker_;
    Handle<ZoomListLayer> list_;
};

} // namespace qm
