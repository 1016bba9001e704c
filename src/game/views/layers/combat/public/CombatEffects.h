#pragma once

#include "platform/core/Geometry.h"

namespace qm {

class Node;
struct EffectRow;

/// The timer groups of the fighters and of the battlefield.
inline constexpr char kFighterTimers[] = "CombatCardView";
inline constexpr char kFieldTimers[] = "CombatPerson";

/// The side that a fighter was given by the fight log. The own side faces right.
enum class FighterSide { Own = 1, Rival = 2 };

/// 1 or -1: the direction in which the side faces.
constexpr double facing(FighterSide side) {
    return side == FighterSide::Own ? 1 : -1;
}

/// Seconds from the start of an effect to its key moment, and to its end.
double keyMoment(const EffectRow& effect);
double duration(const EffectRow& effect);

/// Starts the animation of an effect at `origin` plus the effect's offset, both mirrored for a rival. When its frames
/// are missing the node shows nothing, so that whatever waits for the effect still goes on.
Node& startEffect(Node& parent, const EffectRow& effect, Vec2 origin, FighterSide side, int z);

/// Marks a node that `removeTransient` takes off its parent: an effect, an icon or a number.
void markTransient(Node& node);
void removeTransient(Node& parent);

/// The banner that opens a fight. It removes itself.
void showStartBanner(Node& screen, int z);

} // namespace qm
