#pragma once

#include "platform/core/Geometry.h"

/// The small tile of a hero in the pickers (helpers, line-ups, fragments): where its parts stand and how large they
/// are, around the tile's middle.
namespace qm::heroTile {

/// The frame and the portrait.
inline constexpr double kScale = 0.55;
inline constexpr Vec2 kPortrait{0, 11};
inline constexpr Vec2 kLevel{-44, 64};
inline constexpr Vec2 kJob{44, 64};
inline constexpr double kJobScale = 0.65;
inline constexpr double kStarsY = -26;
inline constexpr double kStarPitch = 18;
inline constexpr double kStarScale = 0.7;
inline constexpr Vec2 kName{0, -66};
inline constexpr int kNameSize = 14;
inline constexpr double kNameWidth = 104;

} // namespace qm::heroTile
