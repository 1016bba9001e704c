#pragma once

namespace qm {

/// The boards: players in ladder order with their power, and players by the encounter battles they won.
enum class RankType { Ladder = 1, Shake = 2 };

} // namespace qm
