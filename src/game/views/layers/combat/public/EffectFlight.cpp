/*
 * Puts the effects of an attack or skill on the battlefield and tells the caller when they count.
 * `playSkill` picks the movement from the effect's row, while plain projectiles fly straight.
 * Every started node ends its action sequence by removing itself, so the caller keeps nothing but
 * the returned seconds.
 */
#include "game/views/layers/combat/public/EffectFlight.h"

#include "rules/tables/CombatRows.h"

#include <cmath>
#include <numbers>

namespace qm {
namespace {

constexpr Vec2 kChestHeight{0, 150};
/// Points a second.
constexpr double kFlightSpeed = 700;
/// By how much of the distance a shot leads a target that walks.
constexpr double kWalkingLead = 152.0 / 852;
constexpr double kSingleArc = 60;
constexpr double kGroupArc = 75;
constexpr double kShockReach = 960;
constexpr double kShockKeyMoment = 0.15;
constexpr int kAboveCaster = 2;

// Only the horizontal distance counts: 350 points take 0.5 seconds, whatever the difference in
// height. In the same column the time is zero.
double flightTime(Vec2 from, Vec2 to) {
    return std::abs(from.x - to.x) / kFlightSpeed;
}

} // namespace

double EffectFlight::playProjectiles() const {
    return shootAtTargets(Path::Straight, std::nullopt);
}

double EffectFlight::playSkill(const CombatCardView* landing) const {
    switch (static_cast<FlightKind>(effect.txType)) {
    case FlightKind::Director:
        return playDirectorEffect();
    case FlightKind::SingleThrow:
        return shootAtTargets(Path::Arc, attacker.zOrder() + kAboveCaster);
    case FlightKind::GroupThrow:
        return playGroupThrowEffect(landing);
    case FlightKind::Shock:
        return playShockEffect();
    case FlightKind::SingleCutter:
        return shootAtTargets(Path::Straight, attacker.zOrder() + kAboveCaster);
    }
    // A `txType` outside the listed kinds starts nothing and has its key moment at once.
    return 0;
}

double EffectFlight::shootAtTargets(Path path, std::optional<int> z) const {
    std::optional<double> first;
    for (const CombatCardView* target : targets) {
        // A projectile is drawn flying right. Mirrored, it points from its target back to where it starts.
        Node& shot = startEffect(field, effect, {}, FighterSide::Rival, z.value_or(target->zOrder() + 1));
        const Vec2 from = attacker.position() + effect.posCalc + kChestHeight;
        Vec2 to = target->position() + kChestHeight;
        if (target->hero().isWalk())
            to.x -= std::abs(from.x - to.x) * kWalkingLead;
        const double seconds = flightTime(from, to);
        markTransient(shot);
        shot.setPosition(from);
        // A target straight to the left gives an angle of 0, as the mirrored picture already faces
        // it. One straight to the right gives half a turn.
        shot.setRotation(-std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi);
        shot.run(act::sequence(
            {path == Path::Arc ? act::jumpTo(seconds, to, kSingleArc) : act::moveTo(seconds, to), act::remove()}));
        // The caller gets the flight time of the first target in the list, not the shortest. With
        // no targets the result is 0.
        first = first.value_or(seconds);
    }
    return first.value_or(0);
}

Node& EffectFlight::startAtCaster() const {
    Node& node = startEffect(field, effect, attacker.position(), attacker.side(), attacker.zOrder() + kAboveCaster);
    markTransient(node);
    return node;
}

double EffectFlight::playDirectorEffect() const {
    // The effect stays for its whole duration, while the caller is told the key moment within it.
    startAtCaster().run(act::sequence({act::delay(duration(effect)), act::remove()}));
    return keyMoment(effect);
}

double EffectFlight::playGroupThrowEffect(const CombatCardView* landing) const {
    Node& thrown = startAtCaster();
    // Read from the node and not from the attacker, so any offset that `startEffect` applied is
    // kept.
    const Vec2 from = thrown.position() + kChestHeight;
    // The throw lands at the height it started from, with only the column taken from `landing`.
    // Without one, the distance and so the time are zero.
    const Vec2 to{landing ? landing->position().x : from.x, from.y};
    const double seconds = flightTime(from, to);
    thrown.setPosition(from);
    thrown.run(act::sequence({act::jumpTo(seconds, to, kGroupArc), act::remove()}));
    return seconds;
}

double EffectFlight::playShockEffect() const {
    startAtCaster().run(act::sequence({act::moveBy(1, {facing(attacker.side()) * kShockReach, 0}), act::remove()}));
    // A fixed moment that does not depend on the targets: by then the wave has gone 960 * 0.15 =
    // 144 points.
    return kShockKeyMoment;
}

} // namespace qm
