#pragma once

#include "server/ledger/Stage.h"
#include "tools/drive/Playthrough.h"

#include <string>

namespace qm {
class CombatFightLayer;
}

namespace qm::drive {

/// A battle of a test's or a benchmark's own making, fought by the veteran and opened without the campaign's screens.
/// Its section belongs to no line of the campaign, so it is not meant to be followed into the result screen.
struct StagedBattle {
    static constexpr int kSectionId = 90001;

    server::Stage stage;
    /// The ids of the veteran's cards that fight.
    std::string positions = "1,2,3,4,5";
    /// The stars that the screen believes were earned before: auto combat needs 3.
    int star = 0;

    /// `changes` are laid over the veteran's seed.
    PlaythroughSetup setup(Value changes = {}) const;
    /// From the game scene to the moment at which the battle has been built. Leaving it leads home.
    CombatFightLayer& open(Playthrough& game) const;
};

} // namespace qm::drive
