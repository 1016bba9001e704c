/*
 * Converts card records and exp rows between structs and the positional rows of the wire. Slots
 * and skills travel as comma lists inside one column, which `readNumbered` expands and `join`
 * packs again.
 */
#include "rules/CardRecord.h"

#include "platform/core/Value.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

template <int N>
Numbered<int, N> readNumbered(std::string_view list) {
    std::vector<int> numbers = splitInts(list);
    // Pads a short list with zeros and cuts a long one, so the copy below fits exactly: with N =
    // 4, the numbers 5, 3 become 5, 3, 0, 0.
    numbers.resize(N);
    Numbered<int, N> result;
    std::ranges::copy(numbers, result.begin());
    return result;
}

} // namespace

CardRecord CardRecord::fromRow(const Value& row) {
    // The first four columns are required. The star is forced into 1 to `kTopStar`, so a 0 is read
    // as one star.
    return {.id = row.require<int>(1),
            .cardId = row.require<int>(2),
            .exp = row.require<Amount>(3),
            .level = row.require<int>(4),
            .props = readNumbered<kEquipSlots>(row.column(5).toString()),
            .skill = readNumbered<kCardSkills>(row.column(6).toString()),
            .star = std::clamp(row.column(7).toInt(), 1, kTopStar),
            .cardCombat = row.column(8).toInt()};
}

std::vector<CardRecord> CardRecord::fromRows(const Value& rows) {
    std::vector<CardRecord> cards;
    std::ranges::transform(rows.items(), std::back_inserter(cards), fromRow);
    return cards;
}

Value CardRecord::toRow() const {
    // The order must match the column numbers in `fromRow`.
    return Value::row(id, cardId, exp, level, propParseReverse(), join(skill.items), star, cardCombat);
}

bool CardRecord::wearsAll() const {
    // An empty slot is 0, so a lowest value above 0 means that none is empty.
    return std::ranges::min(props) > 0;
}

void CardRecord::propParse(std::string_view propsIds) {
    props = readNumbered<kEquipSlots>(propsIds);
}

std::string CardRecord::propParseReverse() const {
    return join(props.items);
}

std::vector<CardExpRow> CardExpRow::fromRows(const Value& rows) {
    std::vector<CardExpRow> cards;
    for (const Value& row : rows.items()) {
        cards.push_back({row.require<int>(1), row.require<Amount>(2), row.require<int>(3), row.require<int>(4)});
    }
    return cards;
}

Value CardExpRow::toRow() const {
    return Value::row(id, exp, level, cardCombat);
}

} // namespace qm
