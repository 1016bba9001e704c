/*
 * Keeps card and skeleton in step; a new card leaves the figure's leadership as it was.
 */
#include "game/views/layers/team/TeamFigure.h"

#include "game/data/card/CardInfo.h"

namespace qm {

void TeamFigure::show(const CardInfo* card) {
    card_ = card;
    changeArmature(card ? std::to_string(card->image) : "");
    if (card)
        setArmaScale(0.5);
}

void TeamFigure::setLeader(bool leads) {
    isLeader_ = leads;
    leads ? initSelectEffect() : removeSelectEffect();
}

} // namespace qm
