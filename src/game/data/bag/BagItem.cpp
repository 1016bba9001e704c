/*
 * Presents the bag's three maps as four kinds of tab: equipment and its fragments are two views of
 * the same stacks. Reading copies a stack and its static row into an item; changes go back to the
 * bag by kind and stack id, so an item already taken keeps its old counts. Sale marks live in the
 * stacks, not in the items.
 */
#include "game/data/bag/BagItem.h"

#include "util/Text.h"

#include <algorithm>
#include <tuple>

namespace qm {
namespace {

BagItem itemOf(const PropsInfo& stack, BagKind kind) {
    const PropsRow& row = *stack.row;
    return {.kind = kind,
            .id = stack.id,
            .pic = row.pic,
            .rank = row.quality,
            .num = stack.num,
            .sysId = stack.propsId,
            .name = row.name,
            .remark = row.remark,
            .price = row.price,
            .sellable = row.sellType != 0};
}

// A stack of 2 pieces and 15 fragments gives `num` 2 as Equipment and 15 as EquipFragment, where
// `needNum` and the fragments' price apply.
BagItem itemOf(const EquipmentInfo& stack, BagKind kind) {
    const EquipmentRow& row = *stack.row;
    const bool whole = kind == BagKind::Equipment;
    return {.kind = kind,
            .id = stack.id,
            .pic = row.pic,
            .rank = row.rank,
            .num = whole ? stack.num : stack.fragNum,
            .needNum = whole ? 0 : row.needNum,
            .sysId = stack.equipId,
            .name = row.name,
            .remark = row.remark,
            .price = whole ? row.price : fragmentPrice(row)};
}

BagItem itemOf(const FragmentInfo& stack, BagKind kind) {
    const CardRow& row = *stack.row;
    return {.kind = kind,
            .id = stack.id,
            .pic = row.image,
            .rank = row.type,
            .num = stack.num,
            .needNum = row.piece,
            .sysId = stack.cardId,
            .name = row.name,
            .price = row.fragPrice};
}

/// Calls `visit` with the map that holds that kind.
auto withStacks(BagKind kind, auto visit) {
    // The visitor must return the same type for each map, because the result type is deduced from
    // both returns.
    BagMainInfo& bag = bagMainInfo();
    if (kind == BagKind::Prop)
        return visit(bag.PropsInfos);
    return kind == BagKind::CardFragment ? visit(bag.FragmentInfos) : visit(bag.EquipmentInfos);
}

// Pieces and fragments share a stack, so each has its own mark there. The pointer leads into the
// map and holds only until that stack is erased.
std::optional<int>* findMark(BagKind kind, int id) {
    if (kind == BagKind::EquipFragment) {
        EquipmentInfo* stack = bagMainInfo().findEquipment(id);
        return stack ? &stack->sellFragNum : nullptr;
    }
    return withStacks(kind, [id](auto& stacks) { return stacks.contains(id) ? &stacks.at(id).sellNum : nullptr; });
}

} // namespace

std::optional<BagItem> BagItem::find(BagKind kind, int id) {
    return withStacks(kind, [&](const auto& stacks) {
        return stacks.contains(id) ? std::optional(itemOf(stacks.at(id), kind)) : std::nullopt;
    });
}

std::vector<BagItem> BagItem::list(BagKind kind) {
    std::vector<BagItem> items;
    withStacks(kind, [&](const auto& stacks) {
        for (const auto& [id, stack] : stacks)
            items.push_back(itemOf(stack, kind));
    });
    // An equipment stack may hold pieces without fragments or the reverse, and a prop stack stays
    // in the map at 0 when its last one is lent.
    std::erase_if(items, [](const BagItem& item) { return item.num <= 0; });
    if (kind == BagKind::Prop) {
        // Stacks equal in both keys keep the id order in which the map gave them.
        std::ranges::stable_sort(items, {}, [](const BagItem& item) {
            return std::tuple(bagMainInfo().findProp(item.id)->row->sort, item.sysId);
        });
    }
    return items;
}

std::optional<int> BagItem::saleMark() const {
    const std::optional<int>* mark = findMark(kind, id);
    return mark ? *mark : std::nullopt;
}

// Writes to the stack in the bag, which is why a const copy can do it. A stack that is gone is
// ignored.
void BagItem::setSaleMark(std::optional<int> count) const {
    if (std::optional<int>* mark = findMark(kind, id))
        *mark = count;
}

void BagItem::removeSold(BagKind tab, std::string_view entries) {
    for (const std::string& entry : split(entries, ";")) {
        const std::vector<int> cells = splitInts(entry);
        if (cells.size() < 2)
            continue;
        // For equipment, "12,1,5" takes 1 piece and 5 fragments off stack 12, and "12,1" only the
        // piece. Elsewhere the second cell is the count of the tab's own kind.
        if (tab == BagKind::Equipment)
            bagMainInfo().removeEquipNumById(cells[0], cells[1], cells.size() > 2 ? cells[2] : 0);
        else
            BagItem{.kind = tab, .id = cells[0]}.remove(cells[1]);
    }
}

void BagItem::remove(int count) const {
    switch (kind) {
    case BagKind::Prop:
        return bagMainInfo().removePropNumById(id, count);
    case BagKind::Equipment:
        return bagMainInfo().removeEquipNumById(id, count);
    case BagKind::CardFragment:
        return bagMainInfo().removeFragmentNumById(id, count);
    case BagKind::EquipFragment:
        return bagMainInfo().removeEquipNumById(id, 0, count);
    }
}

} // namespace qm
