#pragma once

#include "game/views/layers/combat/public/CombatCardView.h"

namespace qm {

class CardInfo;

/// What stands on one position of a team: a hero, or the mark of an empty place.
class TeamFigure : public CombatCardView {
public:
    /// The card's skeleton must be loaded.
    explicit TeamFigure(const CardInfo* card) { show(card); }

    /// Null for an empty place.
    const CardInfo* card() const { return card_; }
    void show(const CardInfo* card);
    bool isLeader() const { return isLeader_; }
    void setLeader(bool leads);

private:
    const CardInfo* card_ = nullptr;
    bool isLeader_ = false;
};

} // namespace qm
