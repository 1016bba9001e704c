#pragma once

#include "rules/combat/CombatConstants.h"

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

struct BuffRow;
struct EffectRow;
struct SkillRow;

/// The kinds of row in a fight log. A row's tag is its kind's name or its kind's number.
enum class ActionEnum {
    ReadyAction = 0,
    MoveAction = 1,
    NormalAttackAction = 2,
    NormalBlowAction = 3,
    SkillAttackAction = 4,
    SkillBlowAction = 5,
    DieAction = 6,
    DodgeAction = 7,
    InterruptAction = 8, ///< Reserved: never written, never played.
    BloodAction = 9,
    EnergyAction = 10,
    ImmuneAction = 11,
    AbsorbAction = 12,
    PhysicalShieldAction = 13,
    MagicShieldAction = 14,
    AddBuffAction = 15,
    RemoveBuffAction = 16,
    ResistBuffAction = 17,
    KillRewardAction = 50,
};

/// The tag of a kind in the name form.
std::string_view actionName(ActionEnum kind);

// The data of each kind of row. `fields` lists the data in log order, once for the writer and the reader alike.
// `prevActionId` names the row at whose key frame this one plays; with 0 it plays when its tick starts.

/// A row that says only that something happened.
template <ActionEnum Kind>
struct CombatMarkAction {
    int prevActionId = 0;

    static constexpr auto tag = Kind;
    static void fields(auto& self, auto& field) { field(self.prevActionId); }
};

using CombatReadyAction = CombatMarkAction<ActionEnum::ReadyAction>;
using CombatDodgeAction = CombatMarkAction<ActionEnum::DodgeAction>;
using CombatImmuneAction = CombatMarkAction<ActionEnum::ImmuneAction>;
using CombatAbsorbAction = CombatMarkAction<ActionEnum::AbsorbAction>;
using CombatPhysicalShieldAction = CombatMarkAction<ActionEnum::PhysicalShieldAction>;
using CombatMagicShieldAction = CombatMarkAction<ActionEnum::MagicShieldAction>;
using CombatResistBuffAction = CombatMarkAction<ActionEnum::ResistBuffAction>;

struct CombatMoveAction {
    int time = 0; ///< Ticks that the walk takes.
    GridPoint to{};

    static constexpr auto tag = ActionEnum::MoveAction;
    static void fields(auto& self, auto& field) { field(self.time)(self.to.x)(self.to.y); }
};

struct CombatNormalAttackAction {
    std::vector<FighterId> blows{}; ///< The targets.

    static constexpr auto tag = ActionEnum::NormalAttackAction;
    static void fields(auto& self, auto& field) { field.rest(self.blows); }
};

struct CombatNormalBlowAction {
    int prevActionId = 0;
    FighterId attacker = 0;
    std::int64_t subBlood = 0; ///< The damage after shields.
    std::int64_t blood = 0;    ///< What is left; 0 or less is death.
    bool isBoAtk = false;      ///< A critical hit.
    bool isInterrupt = false;

    static constexpr auto tag = ActionEnum::NormalBlowAction;
    static void fields(auto& self, auto& field) {
        field(self.prevActionId)(self.attacker)(self.subBlood)(self.blood)(self.isBoAtk)(self.isInterrupt);
    }
};

struct CombatSkillAttackAction {
    int skillId = 0;
    bool bigSkill = false;          ///< An ultimate that was asked for.
    std::vector<FighterId> blows{}; ///< The targets.

    /// Looked up by the reader; null where the static data has none.
    const SkillRow* skillData = nullptr;
    const EffectRow* effectData = nullptr;
    const EffectRow* hitEffectData = nullptr;

    static constexpr auto tag = ActionEnum::SkillAttackAction;
    static void fields(auto& self, auto& field) { field(self.skillId)(self.bigSkill)(self.blows); }
};

struct CombatSkillBlowAction {
    int prevActionId = 0;
    FighterId attacker = 0;
    std::int64_t subBlood = 0;
    std::int64_t blood = 0;
    bool isBoAtk = false;

    static constexpr auto tag = ActionEnum::SkillBlowAction;
    static void fields(auto& self, auto& field) {
        field(self.prevActionId)(self.attacker)(self.subBlood)(self.blood)(self.isBoAtk);
    }
};

struct CombatDieAction {
    int prevActionId = 0;
    FighterId attacker = 0;         ///< The killer, 0 when there is none.
    std::int64_t energy = 0;        ///< The kill reward.
    std::int64_t currentEnergy = 0; ///< The pool of the killer's side after it.

    static constexpr auto tag = ActionEnum::DieAction;
    static void fields(auto& self, auto& field) {
        field(self.prevActionId)(self.attacker)(self.energy)(self.currentEnergy);
    }
};

struct CombatBloodAction {
    int prevActionId = 0;
    std::int64_t blood = 0; ///< The amount healed.
    std::int64_t currentBlood = 0;
    bool isDisplayBar = true;

    static constexpr auto tag = ActionEnum::BloodAction;
    static void fields(auto& self, auto& field) {
        field(self.prevActionId)(self.blood)(self.currentBlood).optional(self.isDisplayBar);
    }
};

struct CombatEnergyAction {
    int prevActionId = 0;
    std::int64_t energy = 0;        ///< The gain.
    std::int64_t currentEnergy = 0; ///< The side's pool after it.
    bool isDisplayNum = false;

    static constexpr auto tag = ActionEnum::EnergyAction;
    static void fields(auto& self, auto& field) {
        field(self.prevActionId)(self.energy)(self.currentEnergy).optional(self.isDisplayNum);
    }
};

struct CombatAddBuffAction {
    int prevActionId = 0;
    int buffId = 0;

    /// Looked up by the reader; null where the static data has none.
    const BuffRow* buffData = nullptr;
    const EffectRow* buffEffectData = nullptr;

    static constexpr auto tag = ActionEnum::AddBuffAction;
    static void fields(auto& self, auto& field) { field(self.prevActionId)(self.buffId); }
};

struct CombatRemoveBuffAction {
    int buffId = 0;

    /// Looked up by the reader; null where the static data has none.
    const BuffRow* buffData = nullptr;
    const EffectRow* buffEffectData = nullptr;

    static constexpr auto tag = ActionEnum::RemoveBuffAction;
    static void fields(auto& self, auto& field) { field(self.buffId); }
};

/// Made by the playing screens from a death row, never by the engine.
struct CombatKillRewardAction {
    std::int64_t energy = 0;
    std::int64_t currentEnergy = 0;

    static constexpr auto tag = ActionEnum::KillRewardAction;
    static void fields(auto& self, auto& field) { field(self.energy)(self.currentEnergy); }
};

/// A row of a kind that has no record. It has no parent and plays nothing.
struct CombatUnknownAction {
    static constexpr auto tag = ActionEnum::InterruptAction;
    static void fields(auto&, auto&) {}
};

using CombatAction =
    std::variant<CombatUnknownAction, CombatReadyAction, CombatMoveAction, CombatNormalAttackAction,
                 CombatNormalBlowAction, CombatSkillAttackAction, CombatSkillBlowAction, CombatDieAction,
                 CombatDodgeAction, CombatBloodAction, CombatEnergyAction, CombatImmuneAction, CombatAbsorbAction,
                 CombatPhysicalShieldAction, CombatMagicShieldAction, CombatAddBuffAction, CombatRemoveBuffAction,
                 CombatResistBuffAction, CombatKillRewardAction>;

/// An amount as the log holds it. Rounding up keeps the log's promises when static data has fractions: a card that
/// lives has blood above 0, a dead one has not, and a damage is never 0.
std::int64_t loggedAmount(double amount);

} // namespace qm
