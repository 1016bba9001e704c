/*
 * Joins bag stacks with their static rows; each constructor fills the base stack first, because
 * the id inside it picks the row.
 */
#include "game/data/bag/BagStacks.h"

#include "frame/managers/NativeDbManager.h"
#include "rules/CardRules.h"

namespace qm {

PropsInfo::PropsInfo(const PropStack& stack) : PropStack(stack), row(&staticData().PropsData.orBlank(propsId)) {}

EquipmentInfo::EquipmentInfo(const EquipStack& stack)
    : EquipStack(stack), row(&staticData().EquipmentData.orBlank(equipId)) {}

// `row` is declared before `starNeedNum`, so it is already set when its star prices the hero.
FragmentInfo::FragmentInfo(const FragmentStack& stack)
    : FragmentStack(stack),
      row(&staticData().CardData.orBlank(cardId)),
      starNeedNum(recruitCost(staticData(), row->star).starNeedNum) {}

} // namespace qm
