/*
 * Picks the recruitable cards and the equipment from a least id upwards out of the static tables.
 * The lists point into those tables, so `data` must outlive them.
 */
#include "game/data/home/Catalogue.h"

#include "rules/CardRules.h"
#include "rules/tables/StaticData.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kFirstListedEquipment = 2000;

} // namespace

std::vector<const CardRow*> catalogueCards(const StaticData& data) {
    std::vector<const CardRow*> cards;
    for (const CardRow& row : data.CardData) {
        if (isRecruitable(row))
            cards.push_back(&row);
    }
    return cards;
}

std::vector<const EquipmentRow*> catalogueEquipment(const StaticData& data) {
    std::vector<const EquipmentRow*> pieces;
    for (const EquipmentRow& row : data.EquipmentData) {
        if (row.sysId >= kFirstListedEquipment)
            pieces.push_back(&row);
    }
    // Lowest level first; pieces of the same level stay in table order.
    std::ranges::stable_sort(pieces, {}, &EquipmentRow::level);
    return pieces;
}

} // namespace qm
