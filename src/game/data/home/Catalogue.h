#pragma once

#include <vector>

namespace qm {

class StaticData;
struct CardRow;
struct EquipmentRow;

/// The first form of every hero that can be owned.
std::vector<const CardRow*> catalogueCards(const StaticData& data);
/// The equipment that the catalogue lists, by level and then by id.
std::vector<const EquipmentRow*> catalogueEquipment(const StaticData& data);

} // namespace qm
