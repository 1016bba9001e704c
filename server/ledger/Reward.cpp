/*
 * Builds rewards from gift-bag rows and adds them together.
 */
#include "server/ledger/Reward.h"

#include "util/Text.h"

namespace qm::server {

Reward Reward::of(const GiftBagRow& bag) {
    return {.exp = bag.exp,
            .gold = bag.gold,
            .money = bag.money,
            .props = counts(bag.props),
            .equips = counts(bag.equipment),
            .equipFragments = counts(bag.pieces),
            .fragments = counts(bag.fragment),
            .cards = counts(bag.card)};
}

Reward::Counts Reward::counts(std::string_view pairs) {
    Counts result;
    // An id that appears twice is summed: "1103,2;1103,1" gives 3 of 1103.
    for (const auto& [id, num] : parseIdCounts(pairs))
        result[id] += num;
    return result;
}

Reward& Reward::operator+=(const Reward& other) {
    exp += other.exp;
    gold += other.gold;
    money += other.money;
    // The maps merge id by id, a missing id counting as 0. A further map in `Reward` must be named
    // here too, or sums would lose it.
    for (const auto list :
         {&Reward::props, &Reward::equips, &Reward::equipFragments, &Reward::fragments, &Reward::cards}) {
        for (const auto& [id, num] : other.*list)
            (this->*list)[id] += num;
    }
    return *this;
}

} // namespace qm::server
