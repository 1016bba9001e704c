#pragma once

#include "platform/engine/Node.h"

namespace qm {

struct RewardItem;
class ButtonLayer;

/// Where the tooltip of a held day of the sign-in, or of a gift code's reward, shows, from the touch.
inline constexpr Vec2 kTooltipOffset{-40, 20};
inline constexpr int kTooltipZ = 20;

/// Whether the tooltip of a piece of equipment lists what it adds.
enum class EquipmentBonuses { Listed, Left };

/// Draws a reward of the activities at `place` of `parent`, 80 x 80, with its amount at its lower right. Held, it
/// shows its name and description on `host`, with the tooltip's corner `tooltipOffset` from the touch (the panels of
/// the activities put it at the touch itself), unless it is exp, which has none. Gives the node.
Node& addRewardIcon(Node& parent, const RewardItem& item, Vec2 place, Node& host,
                    EquipmentBonuses bonuses = EquipmentBonuses::Listed, Vec2 tooltipOffset = {});

} // namespace qm
