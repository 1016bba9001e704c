#pragma once

#include "game/views/public/layer/CardBook.h"

#include <functional>
#include <vector>

namespace qm {

/// A card book in which the player ticks cards, until the confirm button or a touch beside it closes it. No screen
/// opens it.
class CardBookLayer : public CardBook {
public:
    /// `onCardClick` hears of a tap, and returns whether the card's tick is to flip.
    explicit CardBookLayer(std::function<bool(CardBookItem&)> onCardClick);

    void updata_Content(const std::vector<const CardInfo*>& cards);
    /// The player's ids of the ticked cards.
    std::vector<int> selectedCards() const;
    /// Redraws the training screen, if there is one, and removes the book.
    void fun_close();

protected:
    void touchedOutside() override;
};

/// The same for choosing cards on behalf of one other. Only its confirm button closes it.
class UpgradeCardBookLayer : public CardBookLayer {
public:
    using CardBookLayer::CardBookLayer;

    /// Lists the cards but the one that is being upgraded.
    void updata_Content(std::vector<const CardInfo*> cards, const CardInfo& upgraded);

protected:
    void touchedOutside() override;
};

} // namespace qm
