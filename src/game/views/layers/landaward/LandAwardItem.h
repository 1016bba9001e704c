#pragma once

#include "game/data/activity/LandAwardDay.h"
#include "platform/engine/Node.h"

#include <functional>
#include <optional>

namespace qm {

class ButtonLayer;

/// One day of the sign-in grid, 110 x 110 around its origin: the day's reward and its amount, its VIP bonus, and a
/// tick once it is signed or a glow while it can be claimed. A day without a reward shows none and takes no touch.
class LandAwardItem : public Node {
public:
    /// The reward's picture, with the day's texts for its tooltip.
    Handle<ButtonLayer> btn;

    LandAwardItem(const std::optional<LandAwardDay>& day, DayStatus status);

    Rect localBounds() const override { return Rect::around({}, {110, 110}); }

private:
    ButtonLayer* addReward(const LandAwardDay& day);
    void addBonus(const LandAwardDay& day);
};

/// The reward's node of a sign-in day: coins, premium money, or the prop, equipment or hero.
ButtonLayer& addDayReward(Node& parent, const LandAwardDay& day, Vec2 place);

} // namespace qm
