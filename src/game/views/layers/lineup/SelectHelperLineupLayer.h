#pragma once

#include "game/views/layers/lineup/Lineup.h"
#include "platform/engine/Node.h"
#include "rules/LineupRules.h"

#include <functional>
#include <vector>

namespace qm {

class SelectHelperCardSprite;

/// The line-up bar: five slots, counted from 1 at the left and filled without a gap. Its origin is the middle slot.
class SelectHelperLineupLayer : public Node {
public:
    static constexpr int kSlots = kTeamPositions;

    struct Place {
        Vec2 world;
        int slot = 1;
    };

    /// `onTap` hears a tap on a filled slot. The bar begins with `lineup` in its order, where the id 0 stands for its
    /// helper; an id that names no card of the player's is skipped.
    explicit SelectHelperLineupLayer(const std::function<void(const CardInfo&)>& onTap, const Lineup& lineup = {});

    /// The helper is not among the ids.
    Lineup getLineup() const;
    /// The helper has its place among the ids, as 0.
    Lineup getSeaLineup() const;
    bool hasFriendCard() const { return getSeaLineup().helper != nullptr; }
    bool canSelect() const { return curCount() < kSlots; }
    int curCount() const { return static_cast<int>(filled_.size()); }
    /// The combat power of all its cards.
    Amount combat() const;

    /// Where the card belongs: behind those that stand further back in battle, or as far.
    Place getEmptyPosition(const CardInfo& card) const;
    /// Puts the card into a slot, from which the others make room. Throws when the bar is full.
    SelectHelperCardSprite& initCard(const CardInfo& card, int slot);
    /// Takes the card at once, and shows it when its tile has flown over from a point of the world.
    void flyIn(const CardInfo& card, Vec2 from, bool marked = false);
    /// The later cards close up.
    void removeCard(const CardInfo& card);

private:
    struct Filled {
        const CardInfo* card;
        Handle<SelectHelperCardSprite> view;
        ActionId slide = ActionId::None;
    };

    void slideToSlots();

    std::vector<Filled> filled_;
};

} // namespace qm
