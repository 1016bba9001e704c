#pragma once

#include "game/data/card/CardInfo.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qm {

/// The `id` of a helper card: a friend's hero, hired for one battle.
inline constexpr int kHelperCardId = 0;

/// Cards to choose from. They belong to the player's records, which outlive every screen.
using CardList = std::vector<const CardInfo*>;

/// The cards chosen for a battle.
struct Lineup {
    /// In slot order.
    std::vector<int> ids{};
    const CardInfo* helper = nullptr;

    /// As a request carries it.
    std::string text() const { return join(ids); }
    bool empty() const { return ids.empty() && !helper; }
    bool holds(const CardInfo& card) const {
        if (card.id == kHelperCardId)
            return helper && helper->memberId == card.memberId;
        return std::ranges::count(ids, card.id) > 0;
    }
};

/// The card ids of a line-up's text, "5,7"; an empty entry is skipped.
inline std::vector<int> lineupIds(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& id : split(text, ",")) {
        if (!id.empty())
            ids.push_back(toint(id));
    }
    return ids;
}

/// The same cards, the strongest first.
inline CardList cloneCardSortByCombat(CardList cards) {
    std::ranges::stable_sort(cards, std::greater{}, &CardInfo::cardCombat);
    return cards;
}

} // namespace qm
