#pragma once

#include "game/views/layers/combat/public/CombatCardView.h"

#include <functional>
#include <optional>
#include <vector>

namespace qm {

/// How the effect of a skill travels: the `txType` of its row.
enum class FlightKind { Director = 1, SingleThrow = 2, GroupThrow = 3, Shock = 4, SingleCutter = 5 };

/// The effects of one attack or skill on their way from the attacker to its targets. Each function starts them on the
/// battlefield and gives the seconds to their key moment.
struct EffectFlight {
    Node& field;
    CombatCardView& attacker;
    std::vector<CombatCardView*> targets;
    const EffectRow& effect;

    double playProjectiles() const;
    /// A group throw lands in the column of `landing`, or where it started without one.
    double playSkill(const CombatCardView* landing) const;

private:
    enum class Path { Straight, Arc };

    /// With no `z`, each projectile is drawn just above its target.
    double shootAtTargets(Path path, std::optional<int> z) const;
    double playDirectorEffect() const;
    double playGroupThrowEffect(const CombatCardView* landing) const;
    double playShockEffect() const;
    Node& startAtCaster() const;
};

} // namespace qm
