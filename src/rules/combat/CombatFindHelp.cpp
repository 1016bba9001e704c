/*
 * Answers the grid questions of a battle: whom to attack, where to walk and which cells are free.
 * Range and distance are worked out from `pos`, while the tests for a taken cell go through
 * `Others` and read `readyPos`, so two cards on the move do not pick the same cell. The functions
 * change no card; they return a choice for the caller to carry out.
 */
#include "rules/combat/CombatFindHelp.h"

#include <algorithm>
#include <utility>

namespace qm::CombatFindHelp {
namespace {

/// The cards of both sides but one.
struct Others {
    const CombatCard& card;
    const CombatCards& friends;
    const CombatCards& enemies;

    bool any(auto test) const {
        // The card itself is left out by address, or its own `readyPos` would block it.
        const auto matches = [&](const CombatCard* other) { return other != &card && test(other->readyPos); };
        return std::ranges::any_of(friends, matches) || std::ranges::any_of(enemies, matches);
    }

    bool take(GridPoint cell) const {
        return any([cell](GridPoint taken) { return taken == cell; });
    }
};

bool isMelee(const CombatCard& card) {
    return card.atkRange <= kMeleeRange;
}

/// The attack area reaches one column further ahead than behind.
bool inAttackArea(const CombatCard& card, GridPoint cell) {
    // Multiplied by `getDist()`, the gap counts along the card's own direction, so one test serves
    // both sides. With a range of 4, cells from 4 columns behind to 5 ahead are in reach, on rows
    // 1 to 11.
    const int ahead = (cell.x - card.pos.x) * card.getDist();
    return ahead >= -card.atkRange && ahead <= card.atkRange + 1 && cell.y >= 1 && cell.y <= ROW + 1;
}

/// A free cell `step` away from `cell`, or `cell` itself when all three are taken.
GridPoint findNearstCard(const Others& others, GridPoint cell, int step, int direction) {
    for (GridPoint next : {GridPoint{cell.x, cell.y - step}, GridPoint{cell.x + step * direction, cell.y},
                           GridPoint{cell.x, cell.y + step}}) {
        if (!others.take(next))
            return next;
    }
    return cell;
}

} // namespace

CombatCard* findDefenser(const CombatCards& enemies, const CombatCard& card) {
    const auto distance = [&](const CombatCard& enemy) {
        // Pairs compare columns first and rows only on a tie: (3, 2) is nearer than (4, 0).
        return std::pair{card.columnsTo(enemy), std::abs(card.pos.y - enemy.pos.y)};
    };
    CombatCard* onRow = nullptr;
    CombatCard* nearest = nullptr;
    for (CombatCard* enemy : enemies) {
        if (!inAttackArea(card, enemy->pos))
            continue;
        if (enemy->pos.y == card.pos.y)
            onRow = enemy;
        if (!nearest || distance(*enemy) < distance(*nearest))
            nearest = enemy;
    }
    return onRow && isMelee(card) ? onRow : nearest;
}

bool existsCard(const CombatCard& card, const CombatCard& defender, const CombatCards& friends,
                const CombatCards& enemies) {
    // Ranged cards, cards of the other side and cards at most 2 rows off attack from where they
    // are.
    if (!isMelee(card) || !card.isSelf || std::abs(card.readyPos.y - defender.readyPos.y) <= Multiple)
        return true;
    // The walk is also dropped when the defender's row is occupied near the card's column. For a
    // card at (10, 2) and a defender on row 6, a card bound for (12, 6) is close enough to block.
    const GridPoint aim{card.readyPos.x, defender.readyPos.y};
    return Others{card, friends, enemies}.any(
        [aim](GridPoint taken) { return taken.y == aim.y && std::abs(taken.x - aim.x) <= Multiple; });
}

GridPoint moveCard(const CombatCard& card, const CombatCards& friends, const CombatCards& enemies) {
    const Others others{card, friends, enemies};
    GridPoint cell{card.pos.x + Multiple * card.getDist(), card.pos.y};
    // The step grows each round, so a crowded spot widens the search instead of repeating it.
    // Around (10, 4), facing up the columns, it tries (10, 3), (11, 4), (10, 5), then (10, 2),
    // (12, 4), (10, 6).
    for (int step = 1; others.take(cell); ++step)
        cell = findNearstCard(others, cell, step, card.getDist());
    return cell;
}

std::optional<GridPoint> handSameColCard(const CombatCard& card, const CombatCards& friends,
                                         const CombatCards& enemies) {
    const Others others{card, friends, enemies};
    const auto [x, y] = card.readyPos;
    // Only a neighbour on the row below in number makes a card step aside, so of two stacked cards
    // one moves and the other stays.
    if (!others.take({x, y - 1}))
        return std::nullopt;
    const GridPoint behind{x - card.getDist(), y};
    // Backwards is preferred; the card goes ahead when it is hemmed in on both rows or the cell
    // behind is taken.
    return others.take({x, y + 1}) || others.take(behind) ? GridPoint{x + card.getDist(), y} : behind;
}

Nearest findNearest(const CombatCards& cards, const CombatCard& card) {
    const auto nearest = std::ranges::min_element(cards, {}, [&](const CombatCard* c) { return card.columnsTo(*c); });
    return nearest == cards.end() ? Nearest{} : Nearest{*nearest, card.columnsTo(**nearest)};
}

CombatCard* findBloodLeastCard(const CombatCards& cards) {
    // Compares blood itself, not its share of the maximum: 90 of 100 is weaker than 100 of 1000.
    const auto weakest = std::ranges::min_element(cards, {}, &CombatCard::blood);
    return weakest == cards.end() ? nullptr : *weakest;
}

CombatCard* findCardById(FighterId id, const CombatCards& cards) {
    const auto found = std::ranges::find(cards, id, &CombatCard::id);
    return found == cards.end() ? nullptr : *found;
}

} // namespace qm::CombatFindHelp
