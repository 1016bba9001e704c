/*
 * Keeps the player's stacks in step with the server's replies and answers which equipment a card
 * can wear or make. Rows enter through shared templates that either set or add counts, while
 * removals go by stack id and erase what runs out. Lent props are the exception: their stack
 * stays, even at 0, until the loan is settled or returned. Questions about equipment first regroup
 * the stacks by static id and work on that temporary copy, so asking never changes the bag.
 */
#include "game/data/bag/BagMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/card/CardMainInfo.h"

#include <algorithm>
#include <span>
#include <utility>

namespace qm {
namespace {

template <class Info>
Info* findStack(std::map<int, Info>& stacks, int id) {
    const auto found = stacks.find(id);
    return found == stacks.end() ? nullptr : &found->second;
}

/// Const for a map that is const.
template <class Stacks>
auto firstStack(Stacks& stacks, auto matches) -> decltype(&stacks.begin()->second) {
    // The map runs by stack id, so the lowest id wins when several stacks match.
    const auto found = std::ranges::find_if(stacks, [&](const auto& entry) { return matches(entry.second); });
    return found == stacks.end() ? nullptr : &found->second;
}

// Stacks without a row stay as they are, and a known stack changes only in its counts. With 5
// held, a row of 3 gives 8 when adding and 3 when setting.
template <class Info, class Row>
void merge(std::map<int, Info>& stacks, const std::vector<Row>& rows, bool add) {
    for (const Row& row : rows) {
        const auto [entry, isNew] = stacks.try_emplace(row.id, row);
        Info& stack = entry->second;
        // A new entry was just built from this row, so adding its count again would double it.
        const bool adding = add && !isNew;
        stack.num = row.num + (adding ? stack.num : 0);
        bool empty = stack.num <= 0;
        // Only equipment rows have fragments. Such a stack goes only when both counts are used up.
        if constexpr (requires { row.fragNum; }) {
            stack.fragNum = row.fragNum + (adding ? stack.fragNum : 0);
            empty = empty && stack.fragNum <= 0;
        }
        // A total of none, as a reply gives for the last of a stack that was used, leaves no stack.
        if (empty)
            stacks.erase(entry);
    }
}

// Has to run before the totals are stored: 7 against 5 held gives 2, but 0 afterwards. A stack not
// yet held yields its whole total, and a lower total yields a negative count.
template <class Info, class Row>
std::vector<Info> gains(const std::map<int, Info>& stacks, const std::vector<Row>& totals) {
    std::vector<Info> result;
    for (const Row& row : totals) {
        result.emplace_back(row).num -= stacks.contains(row.id) ? stacks.at(row.id).num : 0;
    }
    return result;
}

template <class Info, class Row>
void arrange(std::map<int, Info>& stacks, const std::vector<Row>& rows) {
    // With stacks 1, 2 and 3 and two rows, stacks 1 and 2 go and 3 stays. All are erased before
    // the first insertion, so that a row reusing one of those ids is not erased again.
    const auto count = std::min(std::ssize(stacks), std::ssize(rows));
    stacks.erase(stacks.begin(), std::next(stacks.begin(), count));
    for (const Row& row : std::span(rows.begin(), count))
        stacks.insert_or_assign(row.id, Info(row));
}

// Taking more than the stack holds erases it, just as taking the exact count does.
void lower(auto& stacks, int id, int count) {
    auto* stack = findStack(stacks, id);
    if (!stack)
        return;
    stack->num -= count;
    if (stack->num <= 0)
        stacks.erase(id);
}

EquipSlotStatus emptySlotStatus(const EquipmentRow& piece, int level, std::map<int, EquipHolding>& holdings) {
    const EquipHolding held = holdings[piece.sysId];
    // Without the test for a positive `needNum`, a piece that has no fragments would count as
    // makeable from 0 of them. With 25 fragments of 20 needed, a level 30 piece is LevelTooLow for
    // a card of level 28 and Makeable from level 30.
    if (held.num > 0 || (piece.needNum > 0 && held.fragNum >= piece.needNum)) {
        if (piece.level > level) {
            return EquipSlotStatus::LevelTooLow;
        }
        return held.num > 0 ? EquipSlotStatus::Owned : EquipSlotStatus::Makeable;
    }
    const bool recipeMet = recipeStatus(staticData(), piece, level, holdings).count > 0;
    return recipeMet ? EquipSlotStatus::Makeable : EquipSlotStatus::Missing;
}

// The holdings are a copy, used up slot by slot: one piece held cannot fill two slots that want
// it, as the count goes 1, 0, -1. Fragments, recipes and levels play no part.
bool canFillSlots(const CardInfo& card, std::map<int, EquipHolding> holdings) {
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        if (!card.wears(slot) && --holdings[card.condition[slot]].num < 0) {
            return false;
        }
    }
    return true;
}

} // namespace

// The assignment also forgets the props lent, so a later `returnLentProps` adds nothing to the new
// counts.
void BagMainInfo::init(const BagRows& rows) {
    *this = {};
    addBagInfo(rows);
}

void BagMainInfo::addBagInfo(const BagRows& totals) {
    cachePropos(totals.props, false);
    cacheEquips(totals.equips, false);
    cacheFragments(totals.fragments, false);
}

void BagMainInfo::cachePropos(const std::vector<PropStack>& rows, bool add) {
    merge(PropsInfos, rows, add);
}

void BagMainInfo::cacheEquips(const std::vector<EquipStack>& rows, bool add) {
    merge(EquipmentInfos, rows, add);
}

void BagMainInfo::cacheFragments(const std::vector<FragmentStack>& rows, bool add) {
    merge(FragmentInfos, rows, add);
}

void BagMainInfo::arrangeProps(const std::vector<PropStack>& rows) {
    arrange(PropsInfos, rows);
}

void BagMainInfo::arrangeFragments(const std::vector<FragmentStack>& rows) {
    arrange(FragmentInfos, rows);
}

std::vector<PropsInfo> BagMainInfo::calcAddProps(const std::vector<PropStack>& totals) const {
    return gains(PropsInfos, totals);
}

std::vector<FragmentInfo> BagMainInfo::calcAddFragments(const std::vector<FragmentStack>& totals) const {
    return gains(FragmentInfos, totals);
}

void BagMainInfo::removePropNumById(int id, int count) {
    lower(PropsInfos, id, count);
}

void BagMainInfo::removeFragmentNumById(int id, int count) {
    lower(FragmentInfos, id, count);
}

void BagMainInfo::removeEquipNumById(int id, int pieces, int fragments) {
    if (EquipmentInfo* stack = findEquipment(id)) {
        // Each count stops at 0 by itself, and a stack left with only fragments or only pieces
        // remains.
        stack->num = std::max(stack->num - pieces, 0);
        stack->fragNum = std::max(stack->fragNum - fragments, 0);
        if (stack->num == 0 && stack->fragNum == 0) {
            EquipmentInfos.erase(id);
        }
    }
}

void BagMainInfo::storeMadePiece(int id, int equipId) {
    const EquipmentRow& piece = staticData().EquipmentData.orBlank(equipId);
    const std::vector<IdCount> recipe = recipeOf(piece);
    // Adding first keeps the stack alive while its fragments are taken. With 0 pieces, 25
    // fragments and a `needNum` of 20, it ends at 1 piece and 5 fragments.
    cacheEquips({{id, equipId, 1, 0}}, true);
    if (recipe.empty())
        removeEquipNumById(id, 0, piece.needNum);
    for (const auto& [materialId, count] : recipe) {
        // The removal may erase the material's stack, so the pointer is looked up anew for each
        // material and not used afterwards.
        if (const EquipmentInfo* material = getEquipmentByEquipId(materialId))
            removeEquipNumById(material->id, count);
    }
}

void BagMainInfo::updateScrollProps(int count) {
    if (const PropsInfo* scrolls = getScrollProps()) {
        removePropNumById(scrolls->id, count);
    }
}

bool BagMainInfo::lendProp(int id) {
    PropsInfo* stack = findProp(id);
    if (!stack || stack->num <= 0)
        return false;
    // The stack is not erased at 0, unlike in `removePropNumById`, so that `returnLentProps` can
    // still find it.
    --stack->num;
    lentProps_.push_back(id);
    return true;
}

void BagMainInfo::settleLentProp() {
    if (!lentProps_.empty())
        lentProps_.erase(lentProps_.begin());
}

void BagMainInfo::returnLentProps() {
    // The list is emptied as it is read, so a second call returns nothing twice. A stack erased in
    // the meantime is skipped.
    for (const int id : std::exchange(lentProps_, {})) {
        if (PropsInfo* stack = findProp(id))
            ++stack->num;
    }
}

PropsInfo* BagMainInfo::findProp(int id) {
    return findStack(PropsInfos, id);
}

EquipmentInfo* BagMainInfo::findEquipment(int id) {
    return findStack(EquipmentInfos, id);
}

FragmentInfo* BagMainInfo::findFragment(int id) {
    return findStack(FragmentInfos, id);
}

PropsInfo* BagMainInfo::getSamePropById(int propsId) {
    return firstStack(PropsInfos, [&](const PropsInfo& stack) { return stack.propsId == propsId; });
}

const FragmentInfo* BagMainInfo::getSameFragmentById(int cardId) const {
    return firstStack(FragmentInfos, [&](const FragmentInfo& stack) { return stack.cardId == cardId; });
}

FragmentInfo* BagMainInfo::getSameFragmentByCardMark(std::string_view cardMark) {
    return firstStack(FragmentInfos, [&](const FragmentInfo& stack) { return listHas(cardMark, stack.cardId); });
}

EquipmentInfo* BagMainInfo::getEquipmentByEquipId(int equipId) {
    return firstStack(EquipmentInfos, [&](const EquipmentInfo& stack) { return stack.equipId == equipId; });
}

// Both equipment kinds give the size of the one map, and stacks at 0 count too, unlike in
// `BagItem::list`.
int BagMainInfo::getBagItemCount(BagKind kind) const {
    switch (kind) {
    case BagKind::Prop:
        return static_cast<int>(PropsInfos.size());
    case BagKind::CardFragment:
        return static_cast<int>(FragmentInfos.size());
    default:
        return static_cast<int>(EquipmentInfos.size());
    }
}

// Nothing is used up between slots: two empty slots that want the same piece both show Owned when
// only one is held.
Numbered<EquipSlot, kEquipSlots> BagMainInfo::fun_RefreshEquip(const CardRecord& card) const {
    const StaticData& data = staticData();
    std::map<int, EquipHolding> holdings = equipHoldings();
    Numbered<EquipSlot, kEquipSlots> slots;
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        const EquipmentRow& piece = data.EquipmentData.orBlank(data.BrokenData.orBlank(card.cardId).slaveCard[slot]);
        slots[slot] = {piece.sysId, piece.pic, piece.rank,
                       card.wears(slot) ? EquipSlotStatus::Worn : emptySlotStatus(piece, card.level, holdings)};
    }
    return slots;
}

RecipeStatus BagMainInfo::fun_getEquipStatus(const EquipmentRow& piece, int level) const {
    return recipeStatus(staticData(), piece, level, equipHoldings());
}

bool BagMainInfo::check_cardBroken() const {
    const std::map<int, EquipHolding> holdings = equipHoldings();
    return std::ranges::any_of(cardMainInfo().CardInfosIndex,
                               [&](const CardInfo* card) { return canFillSlots(*card, holdings); });
}

std::map<int, EquipHolding> BagMainInfo::equipHoldings() const {
    std::map<int, EquipHolding> holdings;
    for (const auto& [id, stack] : EquipmentInfos) {
        // Of several stacks with the same `equipId` the lowest id counts, the one that
        // `getEquipmentByEquipId` finds; their counts are not summed.
        holdings.try_emplace(stack.equipId, EquipHolding{stack.num, stack.fragNum});
    }
    return holdings;
}

BagMainInfo& bagMainInfo() {
    return *player().BagMainInfo;
}

} // namespace qm
