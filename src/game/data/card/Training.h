#pragma once

#include "game/data/PlayerDynamicManager.h"
#include "rules/EquipmentRules.h"

#include <string>
#include <string_view>
#include <vector>

// What the training screens ask of the player's cards and bag, and what their requests do to both.

namespace qm {

class CardInfo;
struct SkillRow;

/// The orders of the card list, by the numbers of `CardMainInfo::CurrentSortTag`.
enum class CardOrder { Combat = 1, Level, Quality, Star, Fragments, StarUpFirst };

/// The highest first. Among equals the stronger card leads, and among equally strong ones by combat the lower form.
void sortCards(std::vector<const CardInfo*>& cards, CardOrder order);

/// The fragments of this hero that the bag holds.
int fragmentsOf(const CardInfo& card);
/// Whether the fragments are enough for another star. Coins are not considered.
bool canStarUp(const CardInfo& card);
/// Whether the card can advance, gain a star, or fill a slot from the bag.
bool canImprove(const CardInfo& card);

bool isReady(const RecruitCandidate& hero);
/// The heroes who can be recruited now, then the others by the fragments held.
std::vector<RecruitCandidate> recruitList();

/// A piece that drops whole has no recipe to show, and neither has a low-ranking one made of its fragments: those are
/// made in the bag.
bool isMadeInTree(const EquipmentRow& piece);
/// Why a piece cannot be made now; empty when it can.
std::string_view whyNotMakeable(const EquipmentRow& piece);

/// What a skill does at a level, in words.
std::string skillEffectText(const SkillRow& skill, int level);

/// One kind of thing in the bag that can be fed to an enchanting.
struct EnchantMaterial {
    int id = 0;  ///< Of the stack.
    int bId = 0; ///< Of the prop or equipment row.
    EnchantMaterialKind type{};
    int num = 0;
    int eng = 0;    ///< The energy of one unit.
    int useNum = 0; ///< The units chosen.
};

/// Props first, and the pieces of an equipment before its fragments.
std::vector<EnchantMaterial> enchantMaterials();
/// The chosen units as the request lists them: "stack id,count,kind;...".
std::string chosenMaterials(const std::vector<EnchantMaterial>& materials);

// Each of these takes out of the bag what the server has taken.

void applyWearing(CardInfo& card, int slot);
void applyEnchanting(CardInfo& card, int slot, std::string_view chosen);
void applyStarUp(CardInfo& card);

} // namespace qm
