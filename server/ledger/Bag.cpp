/*
 * Holds a player's items in three maps by static row, and finds a stack by that row or by its item
 * id. The ids come from one counter, `lastId`, so no two stacks share one, even across shelves.
 */
#include "server/ledger/Bag.h"

#include "server/core/Refusal.h"

namespace qm::server {

void Stack::take(int count, int fragments) {
    // Both amounts are checked before either changes, so a refusal leaves the stack whole.
    require(count >= 0 && fragments >= 0);
    require(count <= num && fragments <= fragNum, "物品数量不足");
    num -= count;
    fragNum -= fragments;
}

Stack& Bag::of(Shelf shelf, int sysId) {
    Stack& stack = stacks(shelf)[sysId];
    // An id of 0 marks an entry that the map has just made; real ids start at 1.
    if (stack.id == 0)
        stack = {++lastId, sysId};
    return stack;
}

Stack& Bag::byId(Shelf shelf, int id) {
    for (auto& [sysId, stack] : stacks(shelf)) {
        if (stack.id == id)
            return stack;
    }
    refuse("背包里没有这件物品");
}

Value Bag::row(Shelf shelf, const Stack& stack) {
    Value cells = Value::row(stack.id, stack.sysId, stack.num);
    return shelf == Shelf::Equips ? cells.push(stack.fragNum) : cells;
}

Value Bag::rows(Shelf shelf) {
    Value result = Value::array();
    for (const auto& [sysId, stack] : stacks(shelf)) {
        if (stack.num > 0 || stack.fragNum > 0)
            result.push(row(shelf, stack));
    }
    return result;
}

std::map<int, Stack>& Bag::stacks(Shelf shelf) {
    return shelf == Shelf::Props ? props : shelf == Shelf::Equips ? equips : fragments;
}

} // namespace qm::server
