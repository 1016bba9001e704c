#pragma once

#include "rules/CardRules.h"

#include <map>
#include <string>

namespace qm {

/// The potions of one stack being shared out among the player's cards, before the server hears of it. It changes
/// neither the bag nor the cards.
class CardFeeding {
public:
    struct Entry {
        CardProgress current;
        int usedNum = 0;
    };

    struct Outcome {
        bool fed = false;
        /// The card has reached the limit that the player's level sets.
        bool capped = false;
    };

    /// A stack that the bag lacks has no potions.
    explicit CardFeeding(int playerPropsId);

    int playerPropsId() const { return playerPropsId_; }
    int currentPropsNum() const { return currentPropsNum_; }
    /// By player card id: the cards that were offered a potion.
    const std::map<int, Entry>& usedExpCards() const { return entries_; }

    /// Gives the card one potion, unless there is none or it would gain nothing.
    Outcome calLevel(const CardRecord& card);
    /// "card id,potions;" for each entry.
    std::string cardIds() const;

private:
    int playerPropsId_;
    int currentPropsNum_ = 0;
    int expPerPotion_ = 0;
    std::map<int, Entry> entries_;
};

/// How full the exp bar of a card is, rounded down.
int expPercent(CardProgress progress);

} // namespace qm
