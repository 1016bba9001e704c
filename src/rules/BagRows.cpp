/*
 * Converts the three stack lists of a bag between wire rows and structs. One template reads and
 * one writes for the three stack types, so a type brings only its own column order, in its members
 * and in `toRow`.
 */
#include "rules/BagRows.h"

#include "platform/core/Value.h"

namespace qm {
namespace {

template <class Stack>
std::vector<Stack> readStacks(const Value& rows) {
    std::vector<Stack> stacks;
    for (const Value& row : rows.items()) {
        // The braces fill the members in declaration order, so a struct's first three members must
        // stay in the order of the row's columns.
        Stack& stack = stacks.emplace_back(Stack{row.require<int>(1), row.require<int>(2), row.require<int>(3)});
        // Holds for `EquipStack` alone; its fourth column is read without `require`, unlike the
        // first three.
        if constexpr (requires { stack.fragNum; }) {
            stack.fragNum = row.column(4).toInt();
        }
    }
    return stacks;
}

Value writeStacks(const auto& stacks) {
    Value rows = Value::array();
    for (const auto& stack : stacks) {
        rows.push(stack.toRow());
    }
    return rows;
}

} // namespace

std::vector<PropStack> PropStack::fromRows(const Value& rows) {
    return readStacks<PropStack>(rows);
}

Value PropStack::toRow() const {
    return Value::row(id, propsId, num);
}

std::vector<EquipStack> EquipStack::fromRows(const Value& rows) {
    return readStacks<EquipStack>(rows);
}

Value EquipStack::toRow() const {
    return Value::row(id, equipId, num, fragNum);
}

std::vector<FragmentStack> FragmentStack::fromRows(const Value& rows) {
    return readStacks<FragmentStack>(rows);
}

Value FragmentStack::toRow() const {
    return Value::row(id, cardId, num);
}

BagRows BagRows::read(const Value& reply) {
    return {PropStack::fromRows(reply["props"]), EquipStack::fromRows(reply["equips"]),
            FragmentStack::fromRows(reply["fragments"])};
}

Value BagRows::write() const {
    return {{"props", writeStacks(props)}, {"equips", writeStacks(equips)}, {"fragments", writeStacks(fragments)}};
}

} // namespace qm
