#pragma once

#include "rules/Attribute.h"
#include "rules/tables/ItemRows.h"
#include "util/Text.h"

#include <map>
#include <string_view>
#include <vector>

namespace qm {

class StaticData;

struct AttributeBonus {
    Attribute attribute{};
    double value = 0;
};

/// The pairs of "attribute number,value;...". Entries that name no attribute are left out.
std::vector<AttributeBonus> parseBonuses(std::string_view list);

/// What a piece gives at that many enchant stars. Growth of an attribute that the piece does not give is dropped.
std::vector<AttributeBonus> bonusesOf(const EquipmentRow& piece, int stars);

/// The props that are enchant material have this `type`.
inline constexpr int kEnchantPropType = 6;

/// Where an enchant material comes from, by the numbers of the enchant request.
enum class EnchantMaterialKind { Prop = 0, Piece = 1, Fragment = 2 };

struct EnchantProgress {
    int stars = 0;
    int missing = 0; ///< The energy to the next star; 0 at the last.
    int step = 0;    ///< The energy of the step being filled, or of the last one.

    bool operator==(const EnchantProgress&) const = default;
};

EnchantProgress getStarNum(const StaticData& data, int rank, int energy);
/// The energy of all the stars of a rank.
int fullEnchantEnergy(const StaticData& data, int rank);
bool canBeEnchanted(const EquipmentRow& piece);
/// What one piece or one fragment is worth as enchant material.
int enchantWorth(const EquipmentRow& piece, EnchantMaterialKind kind);

/// The materials of a piece, one listed twice summed up. Empty for a piece that is made from its own fragments.
std::vector<IdCount> recipeOf(const EquipmentRow& piece);

/// The coins for one fragment: the piece's price shared out and rounded down. 0 for a piece that has no fragments.
Amount fragmentPrice(const EquipmentRow& piece);

struct EquipHolding {
    int num = 0;
    int fragNum = 0;
};

struct RecipeStatus {
    /// 0 when the recipe cannot be met, otherwise how many of its last material are at hand.
    int count = 0;
    /// Whether the card level is enough for each material.
    bool levelReached = false;

    bool operator==(const RecipeStatus&) const = default;
};

/// Whether the holdings (by equipment id) meet a piece's recipe, making missing materials from fragments or from their
/// own recipes. Nothing is spent twice, and a recipe that leads back to itself cannot be met.
RecipeStatus recipeStatus(const StaticData& data, const EquipmentRow& piece, int level,
                          std::map<int, EquipHolding> holdings);

} // namespace qm
