#pragma once

namespace qm {

/// The player's teams, numbered from 1. The first is the one that fights the campaign.
inline constexpr int kTeams = 3;

} // namespace qm
