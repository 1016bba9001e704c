/*
 * Plays a burst worked out in advance. `load` rolls each particle's birth, life and motion once;
 * `update` then only advances `time_`, and `draw` computes place, size and colour from a
 * particle's age. `end_`, the latest end of a life, decides when the burst has finished.
 */
#include "platform/engine/animation/Particles.h"

#include "platform/core/Clock.h"
#include "platform/engine/AssetFile.h"
#include "platform/engine/draw/TextureCache.h"

#include <bit>
#include <random>

namespace qm {
namespace {

constexpr int kMostParticles = 10000;

Color readColor(const Value& element) {
    const auto channel = [&](std::string_view name) { return static_cast<int>(number(element, name, 255)); };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

// Fractions are cut off: halfway from 255 to 0 gives 127.
Color mix(Color from, Color to, double share) {
    const auto channel = [&](auto Color::*c) { return static_cast<int>(from.*c + (to.*c - from.*c) * share); };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

} // namespace

Particles::Particles(std::string_view path) {
    // Loading may fail with part of the list filled. Once it is empty, `end_` stays 0, so the
    // burst counts as finished, and `draw` never reaches the texture.
    if (!tryLoading("particles", path, [&] { load(path); }))
        particles_.clear();
    for (const Particle& particle : particles_)
        end_ = std::max(end_, particle.birth + particle.life);
    setUpdating(true);
}

void Particles::load(std::string_view path) {
    const Value root = parseXml(readAsset(path), "particles");
    const auto element = [&](const std::string& name) -> const Value& { return root[name + 's'].column(1); };
    const int count = static_cast<int>(number(root, "count"));
    requireThat(count >= 1 && count <= kMostParticles, "the count is out of range");
    texture_ = TextureCache::fun_Instance().get(pathBeside(path, root["texture"].toString()));
    gravity_ = {number(root, "gravityX"), number(root, "gravityY")};
    blend_ = root["additive"].toBool() ? Blend::Add : Blend::Normal;
    startColor_ = readColor(element("startColor"));
    endColor_ = readColor(element("endColor"));

    // Seeded by the run's time: bursts differ, a simulated run repeats, and the game's own dice are left alone.
    std::mt19937_64 dice(std::bit_cast<std::uint64_t>(Clock::fun_Instance().realTime()));
    // A value of 10 with a spread of 3 gives between 7 and 13. Rolls inside the braces below run
    // left to right, so reordering them changes the burst that a seed gives.
    const auto roll = [&](const std::string& name) {
        const Value& property = element(name);
        return number(property, "value") + number(property, "spread") * std::uniform_real_distribution(-1.0, 1.0)(dice);
    };
    for (int i = 0; i < count; ++i) {
        const double angle = toRadians(roll("angle"));
        // Births are spread evenly: a duration of 2 and a count of 4 give 0, 0.5, 1 and 1.5. The
        // angle runs counterclockwise from the x axis, so 90 flies straight up, whereas `spin`
        // turns clockwise.
        particles_.push_back({number(root, "duration") * i / count,
                              roll("life"),
                              {roll("x"), roll("y")},
                              Vec2(std::cos(angle), std::sin(angle)) * roll("speed"),
                              roll("spin"),
                              roll("startSize"),
                              roll("endSize")});
    }
}

void Particles::update(double seconds) {
    time_ += seconds;
    if (removeWhenFinished_ && hasFinished())
        removeFromParent();
}

void Particles::draw(Canvas& canvas) {
    const Transform world = canvas.transform();
    for (const Particle& particle : particles_) {
        const double age = time_ - particle.birth;
        // Also turns away a life of 0 or less, so the division below has a positive divisor.
        if (age < 0 || age >= particle.life)
            continue;
        const double share = age / particle.life;
        const double side = std::max(0.0, std::lerp(particle.startSize, particle.endSize, share));
        // Constant acceleration: velocity (100, 0), gravity (0, -50) and age 2 give an offset of
        // (200, -100).
        const Vec2 place = particle.start + particle.velocity * age + gravity_ * (age * age / 2);
        canvas.setPen(world * Transform::of(place, particle.spin * age, {1, 1}), canvas.tint());
        canvas.quad(*texture_, Rect::around({}, {side, side}), {{}, texture_->size()},
                    mix(startColor_, endColor_, share), blend_);
    }
}

} // namespace qm
