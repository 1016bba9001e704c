/*
 * Turns fighter rows into `CombatPVECardEntity` and back, and checks line-ups before a battle.
 * Reading and writing share `visitCells`, so the order of the required cells is set in one place;
 * whether `id` holds a value decides between the sea layout and the campaign layout.
 */
#include "rules/combat/CombatPVECardEntity.h"

#include "platform/core/Value.h"
#include "rules/tables/StaticData.h"

#include <fmt/format.h>

namespace qm {
namespace {

/// Visits the cells that a row must have, in their order.
void visitCells(auto& card, auto cell) {
    // The fold over the comma runs left to right, which makes the argument order the cell order.
    const auto cells = [&](auto&... each) { (cell(each), ...); };
    if (card.id)
        cells(*card.id, card.cardId, card.maxHp, card.hp, card.energy);
    else
        cells(card.cardId, card.hp);
    cells(card.adAtk, card.apAtk, card.adDef, card.apDef, card.adCri, card.apCri, card.hpRegen, card.enRegen);
    cells(card.adDodge, card.adPen, card.apPen, card.adSuck, card.curEffect, card.enComp);
    for (auto& level : card.skillLevel)
        cell(level);
}

/// Returns the number of cells read.
int readCells(CombatPVECardEntity& card, const Value& row) {
    int position = 0;
    visitCells(card, [&]<class T>(T& cell) {
        const std::optional<T> value = row.column(++position).get<T>();
        if (!value)
            throw LineupError(fmt::format("the fighter row {} has no number at position {}", row.dump(), position));
        cell = *value;
    });
    return position;
}

} // namespace

CombatPVECardEntity CombatPVECardEntity::init(const Value& row) {
    CombatPVECardEntity card;
    const int read = readCells(card, row);
    // The required campaign cells number 2 + 8 + 6 + 4 = 20, so the drops are read from columns 21
    // and 22.
    row.column(read + 1).readInto(card.dropBox);
    row.column(read + 2).readInto(card.dropGold);
    return card;
}

CombatPVECardEntity CombatPVECardEntity::initSea(const Value& row) {
    // An `id` that holds a value, even 0, makes `visitCells` take the sea layout; the first cell
    // then overwrites it.
    CombatPVECardEntity card{.id = 0};
    readCells(card, row);
    return card;
}

Value CombatPVECardEntity::toRow() const {
    Value row = Value::array();
    visitCells(*this, [&](auto cell) { row.push(cell); });
    // Both go in when either is set, so that the gold stays in column 22.
    if (!id && (dropBox != 0 || dropGold != 0))
        row.push(dropBox).push(dropGold);
    return row;
}

void verifyLineup(const CombatLineup& lineup, const StaticData& db) {
    // An empty line-up passes, and `initData` then leaves that side as it was.
    if (lineup.size() > SELF_POINT.size())
        throw LineupError(fmt::format("a side has {} cards; at most {} can fight", lineup.size(), SELF_POINT.size()));
    for (const CombatPVECardEntity& card : lineup) {
        if (!db.CardData.find(card.cardId))
            throw LineupError(fmt::format("card {} has no row in {}", card.cardId, CardRow::table));
        if (!db.BrokenData.find(card.cardId))
            throw LineupError(fmt::format("card {} has no row in {}", card.cardId, BrokenRow::table));
    }
}

} // namespace qm
