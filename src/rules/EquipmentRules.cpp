/*
 * Holds the arithmetic of equipment: bonuses, enchant stars, material worth and recipes. Bonus and
 * recipe lists are parsed from the text columns of the static rows on each call. For recipes,
 * `recipeStatus` plays the crafting through in a `Workshop`, where `take` and `make` call each
 * other down the tree of materials while drawing on one shared stock.
 */
#include "rules/EquipmentRules.h"

#include "rules/tables/StaticData.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace qm {
namespace {

std::vector<int> enchantSteps(const StaticData& data, int rank) {
    return splitInts(data.EnchantData.orBlank(rank).needEnergy);
}

/// Takes materials out of a copy of the holdings, making those that are short.
class Workshop {
public:
    // The goal counts as in progress from the start, so no material can be made by way of the
    // piece itself.
    Workshop(const StaticData& data, std::map<int, EquipHolding> holdings, int goal)
        : data_(data), holdings_(std::move(holdings)), inProgress_{goal} {}

    /// Whole pieces, after joining all the fragments that make one.
    int& atHand(int equipId) {
        // An id that is not held gets an empty entry here.
        EquipHolding& held = holdings_[equipId];
        if (const int needNum = data_.EquipmentData.orBlank(equipId).needNum; needNum > 0) {
            // With 3 fragments to a piece, 7 fragments become 2 pieces and 1 fragment stays.
            held.num += held.fragNum / needNum;
            held.fragNum %= needNum;
        }
        return held.num;
    }

    bool take(int equipId, int count) {
        int& held = atHand(equipId);
        // Uses up what is there and makes only the rest: 5 wanted with 3 held leaves none and
        // makes 2. The stock stays reduced even if making fails, so a workshop is of no use after
        // a false.
        const int lacking = count - std::min(held, count);
        held -= count - lacking;
        return lacking == 0 || make(equipId, lacking);
    }

private:
    bool make(int equipId, int count) {
        const std::vector<IdCount> recipe = recipeOf(data_.EquipmentData.orBlank(equipId));
        // A failed insert means that this id is already being made further up, which would recurse
        // without end.
        if (recipe.empty() || !inProgress_.insert(equipId).second) {
            return false;
        }
        const bool made = std::ranges::all_of(recipe, [&](IdCount material) {
            // Multiplied as doubles, since the product of two large ints could overflow.
            return take(material.id, toint(static_cast<double>(material.num) * count));
        });
        // Lets another branch of the recipe make the same material again; only nesting is barred.
        inProgress_.erase(equipId);
        return made;
    }

    const StaticData& data_;
    std::map<int, EquipHolding> holdings_;
    std::set<int> inProgress_;
};

} // namespace

std::vector<AttributeBonus> parseBonuses(std::string_view list) {
    std::vector<AttributeBonus> bonuses;
    for (const std::string& entry : split(list, ";")) {
        const std::vector<std::string> parts = split(entry, ",");
        if (const int number = toint(parts[0]); parts.size() >= 2 && number >= 1 && number <= kAttributeCount) {
            bonuses.push_back({static_cast<Attribute>(number), tonum(parts[1])});
        }
    }
    return bonuses;
}

std::vector<AttributeBonus> bonusesOf(const EquipmentRow& piece, int stars) {
    std::map<Attribute, double> growth;
    for (const auto& [attribute, perStar] : parseBonuses(piece.addTypeRrowth)) {
        // An attribute listed twice keeps its last growth, not the sum.
        growth[attribute] = perStar * stars;
    }
    std::vector<AttributeBonus> bonuses = parseBonuses(piece.addType);
    for (AttributeBonus& bonus : bonuses) {
        // An attribute without growth gets 0 from the map. A base of 10 growing by 2 gives 16 at
        // three stars.
        bonus.value += growth[bonus.attribute];
    }
    return bonuses;
}

EnchantProgress getStarNum(const StaticData& data, int rank, int energy) {
    EnchantProgress progress;
    int sum = 0;
    // Steps are summed until they exceed the energy. With steps 10, 20, 30 and energy 15, the
    // result is 1 star, 15 missing, step 20. Energy that exactly meets a sum earns the star; at 60
    // the loop runs out with 3 stars and nothing missing.
    for (const int step : enchantSteps(data, rank)) {
        sum += step;
        progress.step = step;
        if (sum > energy) {
            progress.missing = sum - energy;
            break;
        }
        ++progress.stars;
    }
    return progress;
}

int fullEnchantEnergy(const StaticData& data, int rank) {
    const std::vector<int> steps = enchantSteps(data, rank);
    return std::accumulate(steps.begin(), steps.end(), 0);
}

bool canBeEnchanted(const EquipmentRow& piece) {
    return !isEmptyList(piece.addTypeRrowth);
}

int enchantWorth(const EquipmentRow& piece, EnchantMaterialKind kind) {
    const std::vector<int> worths = splitInts(piece.energyNum);
    if (worths.empty()) {
        return 0;
    }
    // The second number is the worth of a whole piece, the first that of anything else. A lone
    // number serves for all kinds.
    return kind == EnchantMaterialKind::Piece && worths.size() > 1 ? worths[1] : worths[0];
}

std::vector<IdCount> recipeOf(const EquipmentRow& piece) {
    std::vector<IdCount> recipe;
    for (const IdCount& entry : parseIdCounts(piece.material)) {
        if (const auto listed = std::ranges::find(recipe, entry.id, &IdCount::id); listed != recipe.end()) {
            listed->num += entry.num;
        } else {
            recipe.push_back(entry);
        }
    }
    return recipe;
}

Amount fragmentPrice(const EquipmentRow& piece) {
    return piece.needNum > 0 ? piece.price / piece.needNum : 0;
}

RecipeStatus recipeStatus(const StaticData& data, const EquipmentRow& piece, int level,
                          std::map<int, EquipHolding> holdings) {
    Workshop workshop(data, std::move(holdings), piece.sysId);
    RecipeStatus status{.count = 0, .levelReached = true};
    for (const auto& [id, num] : recipeOf(piece)) {
        // Read before `take` lowers the stock. If fewer are held than needed, the needed number is
        // reported, because `take` must then make the rest: 1 held of 3 gives 3.
        status.count = std::max(workshop.atHand(id), num);
        // Looks only at the direct materials, not at those they are made from.
        status.levelReached = status.levelReached && level >= data.EquipmentData.orBlank(id).level;
        if (!workshop.take(id, num)) {
            // One material that cannot be supplied also resets `levelReached` to false.
            return {};
        }
    }
    return status;
}

} // namespace qm
