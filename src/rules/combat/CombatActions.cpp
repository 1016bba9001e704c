/*
 * Gives combat log entries their action names and whole-number amounts.
 */
#include "rules/combat/CombatActions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qm {

std::string_view actionName(ActionEnum kind) {
    static constexpr std::array<std::string_view, 18> kNames{
        "ReadyAction",     "MoveAction",       "NormalAttackAction", "NormalBlowAction",     "SkillAttackAction",
        "SkillBlowAction", "DieAction",        "DodgeAction",        "InterruptAction",      "BloodAction",
        "EnergyAction",    "ImmuneAction",     "AbsorbAction",       "PhysicalShieldAction", "MagicShieldAction",
        "AddBuffAction",   "RemoveBuffAction", "ResistBuffAction"};
    // The kind's numeric value indexes the names, so their order must follow the enum; a value
    // beyond the table throws.
    return kind == ActionEnum::KillRewardAction ? "KillRewardAction" : kNames.at(static_cast<std::size_t>(kind));
}

std::int64_t loggedAmount(double amount) {
    constexpr double kLargestExact = 9007199254740992.0;
    // Clamping comes first because casting an out-of-range double is undefined. Rounding goes up:
    // 2.1 becomes 3, -2.1 becomes -2.
    return static_cast<std::int64_t>(std::ceil(std::clamp(amount, -kLargestExact, kLargestExact)));
}

} // namespace qm
