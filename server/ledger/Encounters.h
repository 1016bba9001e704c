#pragma once

namespace qm::server {

/// A player's standing in the encounter mode.
struct Encounters {
    /// The action points, which props restore.
    int shakeTime = 0;

    static constexpr auto kind = "encounters";
    void fields(auto& field) { field("shakeTime", shakeTime); }
};

} // namespace qm::server
