#pragma once

#include "rules/GameSystem.h"
#include "rules/tables/PlayerRows.h"

#include <optional>
#include <string_view>

namespace qm {

/// The level gates. It keeps no state: each answer follows from the player's level at that moment.
class SystemManager {
public:
    struct Gate {
        const SystemOpenRow* row = nullptr; ///< Null when the static data lacks it; the system is closed then.
        bool open = false;
    };

    /// The name of the screen that opens a system; empty for an unknown id.
    static std::string_view getLayerIdById(int systemId);
    /// The system behind a screen name, in any letter case; absent for a screen without a gate.
    static std::optional<GameSystem> getSystemNameByLayerId(std::string_view layerId);
    /// Whether the system is open to a player of that level.
    static Gate isOpenSyetem(GameSystem system, int level);
    /// Opens the screen of a system that has just been announced.
    static void jumpToSystem(int systemId, std::string_view layerId);
};

} // namespace qm
