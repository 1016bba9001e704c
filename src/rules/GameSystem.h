#pragma once

namespace qm {

/// The systems that open by player level, by the ids of their SystemOpen rows. The client shows a locked one as locked
/// and the server refuses its requests.
enum class GameSystem { Shop = 1, Ladder = 2, Encounter = 3, SeaMain = 4, Exchange = 5, Company = 6 };

} // namespace qm
