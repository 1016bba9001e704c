#pragma once

namespace qm {

/// The containers in which screens are shown.
enum class Container { ROOT = 1, POP = 2, DIALOG = 3, LOADING = 4, UI = 5, FIGHT = 6, NEWER = 7 };

/// What the notify centre is asked to carry.
enum class AType {
    NATIVE = 1, ///< A message from the host.
    NET = 2,    ///< A request for the socket client.
    LAYER = 3,  ///< A call on a screen.
};

} // namespace qm
