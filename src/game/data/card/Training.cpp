/*
 * Answers what the player can do to improve a card and carries out the results on the card and the
 * bag. The first half sorts cards and heroes and tests stars, equipment and recipes against what
 * the bag holds, changing nothing there. The second half lists enchant materials, writes the
 * chosen ones as text, and applies wearing, enchanting and star gains. Those three spend from the
 * bag and update the card, and they do not check that the step is allowed, so callers must do so.
 */
#include "game/data/card/Training.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardInfo.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Format.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

// From this rank on a piece counts as made in the tree even if it has no recipe.
constexpr int kLeastMadeRank = 3;

int sortValue(const CardInfo& card, CardOrder order) {
    switch (order) {
    case CardOrder::Combat:
        return card.cardCombat;
    case CardOrder::Level:
        return card.level;
    case CardOrder::Quality:
        return card.type;
    case CardOrder::Star:
        return card.star;
    case CardOrder::Fragments:
        return fragmentsOf(card);
    default:
        // Cards that can gain a star come first, higher stars before lower; all others share 0 and
        // fall back on combat.
        return canStarUp(card) ? card.star : 0;
    }
}

bool hasAllFragments(const EquipmentRow& piece) {
    const EquipmentInfo* stack = bagMainInfo().getEquipmentByEquipId(piece.sysId);
    // A piece with `needNum` 0 is not made from fragments; without the middle test, any stack of
    // it would pass.
    return stack && piece.needNum > 0 && stack->fragNum >= piece.needNum;
}

/// Gives the energy that the units are worth.
std::int64_t spendMaterial(int stackId, int count, EnchantMaterialKind kind) {
    BagMainInfo& bag = bagMainInfo();
    std::int64_t worth = 0;
    if (kind == EnchantMaterialKind::Prop) {
        // The worth is looked up before the units are removed, because it comes from the stack
        // itself. A stack that is not held is worth 0.
        if (const PropsInfo* stack = bag.findProp(stackId))
            worth = stack->row->detailValue;
        bag.removePropNumById(stackId, count);
    } else {
        if (const EquipmentInfo* stack = bag.findEquipment(stackId))
            worth = enchantWorth(*stack->row, kind);
        // Pieces and fragments of one equipment share a stack but are counted apart, so just one
        // of the two counts is nonzero.
        const bool whole = kind == EnchantMaterialKind::Piece;
        bag.removeEquipNumById(stackId, whole ? count : 0, whole ? 0 : count);
    }
    return worth * count;
}

} // namespace

void sortCards(std::vector<const CardInfo*>& cards, CardOrder order) {
    std::ranges::stable_sort(cards, {}, [order](const CardInfo* card) {
        // Negated values put the highest first. By level, two cards at 30 with combat 500 and 700
        // get (-30, -500) and (-30, -700), so the stronger leads. When combat is already the main
        // key, ties go by form id instead.
        return std::pair(-sortValue(*card, order), order == CardOrder::Combat ? card->cardId : -card->cardCombat);
    });
}

int fragmentsOf(const CardInfo& card) {
    const FragmentInfo* stack = bagMainInfo().getSameFragmentByCardMark(card.cardMark);
    return stack ? stack->num : 0;
}

bool canStarUp(const CardInfo& card) {
    // The star test is needed because `starNeedNum` is 0 at the top, which any number of fragments
    // would meet. The card must be parsed for that cost to be current.
    return card.star < kTopStar && fragmentsOf(card) >= card.starNeedNum;
}

bool canImprove(const CardInfo& card) {
    // A card can advance when its form has a next one and every slot is filled.
    if ((card.cardBroken->toCardId != 0 && card.wearsAll()) || canStarUp(card))
        return true;
    return std::ranges::any_of(bagMainInfo().fun_RefreshEquip(card), [](const EquipSlot& slot) {
        return slot.status == EquipSlotStatus::Owned || slot.status == EquipSlotStatus::Makeable;
    });
}

bool isReady(const RecruitCandidate& hero) {
    return hero.num >= hero.cost.starNeedNum;
}

std::vector<RecruitCandidate> recruitList() {
    std::vector<RecruitCandidate> heroes = player().recruitCandidates();
    std::ranges::stable_sort(heroes, {}, [](const RecruitCandidate& hero) {
        // Ready heroes sort first and keep their given order. The rest go by fragments: 30 held
        // gives -30 and comes before 12 held.
        return std::pair(!isReady(hero), isReady(hero) ? 0 : -hero.num);
    });
    return heroes;
}

bool isMadeInTree(const EquipmentRow& piece) {
    return piece.rank >= kLeastMadeRank || !recipeOf(piece).empty();
}

// Gives the first obstacle found, in the order fragments, parts, gold; an empty text means that
// the piece can be made. Fragments matter only for a piece without a recipe.
std::string_view whyNotMakeable(const EquipmentRow& piece) {
    const std::vector<IdCount> recipe = recipeOf(piece);
    if (recipe.empty() && !hasAllFragments(piece))
        return zq::text("equip.compose.no_fragments");
    for (const auto& [id, num] : recipe) {
        const EquipmentInfo* stack = bagMainInfo().getEquipmentByEquipId(id);
        if (!stack || stack->num < num)
            return zq::text("equip.compose.lacking");
    }
    return userInfo().gold < piece.price ? std::string_view(zq::text("equip.compose.no_coins")) : "";
}

std::string skillEffectText(const SkillRow& skill, int level) {
    std::string text = skill.mathDescribe;
    for (int effect = 1; effect <= skill.skillEffectID.size(); ++effect) {
        const BuffRow* buff = staticData().BuffData.find(skill.skillEffectID[effect]);
        // Effects count from 1 but placeholders from 0, so effect 1 fills `{0}`. With `dataLv` 5,
        // `dataBase` 20 and level 3 it becomes 35. A placeholder whose effect has no row stays in
        // the text.
        const std::string placeholder = formatText("{%d}", effect - 1);
        for (auto at = text.find(placeholder); buff && at != std::string::npos; at = text.find(placeholder))
            text.replace(at, placeholder.size(), numberText(buff->dataLv * level + buff->dataBase));
    }
    return text;
}

std::vector<EnchantMaterial> enchantMaterials() {
    std::vector<EnchantMaterial> materials;
    for (const auto& [id, stack] : bagMainInfo().PropsInfos) {
        if (stack.row->type == kEnchantPropType)
            materials.push_back({id, stack.propsId, EnchantMaterialKind::Prop, stack.num, stack.row->detailValue});
    }
    for (const auto& [id, stack] : bagMainInfo().EquipmentInfos) {
        // One stack can be used both as whole pieces and as fragments, so it gives two entries;
        // those with nothing held are dropped below.
        for (const auto kind : {EnchantMaterialKind::Piece, EnchantMaterialKind::Fragment}) {
            const int held = kind == EnchantMaterialKind::Piece ? stack.num : stack.fragNum;
            materials.push_back({id, stack.equipId, kind, held, enchantWorth(*stack.row, kind)});
        }
    }
    std::erase_if(materials, [](const EnchantMaterial& material) { return material.num <= 0; });
    return materials;
}

// Writes "stack id, units, type" for each chosen material, joined by semicolons: 2 units of stack
// 7 and 1 of stack 9, both of type T, give "7,2,T;9,1,T". `applyEnchanting` reads this same form,
// so the two must change together.
std::string chosenMaterials(const std::vector<EnchantMaterial>& materials) {
    std::string list;
    for (const EnchantMaterial& material : materials) {
        if (material.useNum > 0)
            list += formatText("%s%d,%d,%d", list.empty() ? "" : ";", material.id, material.useNum, material.type);
    }
    return list;
}

void applyWearing(CardInfo& card, int slot) {
    // A newly worn piece starts without enchantment; the energy is reset before the bonuses are
    // added.
    card.setEnchantEnergy(slot, 0);
    card.setEquipAttr(slot);
    if (const EquipmentInfo* stack = bagMainInfo().getEquipmentByEquipId(card.condition[slot]))
        bagMainInfo().removeEquipNumById(stack->id, 1);
}

// Spends the listed materials and adds their worth to the slot's energy. Entries without exactly
// three numbers are skipped. Energy above the full amount is lost: 450 plus 2 units of 40 makes
// 530, which a full amount of 500 cuts to 500.
void applyEnchanting(CardInfo& card, int slot, std::string_view chosen) {
    std::int64_t energy = card.enchantEnergy(slot);
    for (const std::string& entry : split(chosen, ";")) {
        if (const std::vector<int> fields = splitInts(entry); fields.size() == 3)
            energy += spendMaterial(fields[0], fields[1], static_cast<EnchantMaterialKind>(fields[2]));
    }
    const int full = fullEnchantEnergy(staticData(), staticData().EquipmentData.orBlank(card.condition[slot]).rank);
    // The sum is kept in 64 bits and capped before it is narrowed to int.
    card.setEnchantEnergy(slot, static_cast<int>(std::min<std::int64_t>(energy, full)));
    card.refreshLevelupInfo();
}

void applyStarUp(CardInfo& card) {
    // The fragments go first, because `starBroken` parses the card anew and replaces `starNeedNum`
    // with the cost of the following star.
    if (const FragmentInfo* stack = bagMainInfo().getSameFragmentByCardMark(card.cardMark))
        bagMainInfo().removeFragmentNumById(stack->id, card.starNeedNum);
    card.starBroken();
}

} // namespace qm
