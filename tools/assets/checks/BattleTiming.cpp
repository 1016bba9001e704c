// The combat engine lands a blow at its key time, but the screen shows it when the attacker's movement passes its
// marker. The two agree only if the tables and the figures do.

#include "tools/assets/checks/Checks.h"

#include <cmath>
#include <fmt/format.h>

namespace qm::assets {
namespace {

// Converts the marker times of a figure, in seconds, to the ticks of the tables.
constexpr double kTicksPerSecond = 10;
constexpr double kAttackSpeed = 0.6;
/// An ultimate keeps the figure's speed, which may be that of walking.
constexpr double kWalkSpeed = 0.5;
// The last step number that is looked up, as in `mode16` and `time16`.
constexpr int kMostSteps = 16;
constexpr int kNormalMode = 1;
// Keeps a marker that falls exactly on its key time from failing, and one exactly at the end of
// its step from passing, through rounding.
constexpr double kRounding = 1e-9;

// Every figure must have these too, though their markers are not checked.
constexpr const char* kOtherMovements[] = {"ready", "walk", "normal_smitten", "death", "victory"};

struct Attack {
    std::string movement;
    /// With which the movement's marker must begin.
    std::string_view marker;
    double keyTicks;
    double slowestSpeed = kAttackSpeed;
};

// A length of 20 over 10 frames with key frame 6 gives 20 / 10 * 6 * 0.5 - 1 = 5 ticks. Zero
// frames give infinity or no number, which `check` turns down.
double keyTicksOf(const Recipe& length, const Recipe& frames, const Recipe& keyFrame) {
    return std::floor(length.number() / frames.number() * keyFrame.number() * 0.5 - 1);
}

/// One card with its figure.
class Fighter {
public:
    // The poses are dropped here; the call is made because it fails for a missing movement.
    Fighter(const Plan& plan, const Recipe& card) : card_(card) {
        const std::string key = fmt::format("{}armature/cards/{}", Plan::kResources, card["image"].text());
        movements_ = plan.recipeOf(key + ".plist")["movements"];
        for (const char* name : kOtherMovements)
            posesOf(name);
    }

    Attack normalAttack() const {
        return {"normal_attack", "onNormalAttackEvent",
                keyTicksOf(card_["atkTime"], card_["atkFrame"], card_["atkKey"])};
    }

    void check(const Attack& attack, double stepTicks) const {
        // The engine drops an action that is made with no time left. Put this way, a key time that is no number fails
        // too.
        if (!(attack.keyTicks >= 1 && attack.keyTicks < stepTicks)) // NOLINT(readability-simplify-boolean-expr)
            fail(attack.movement, fmt::format("has key time {} in a step of {}", attack.keyTicks, stepTicks));
        // The marker must not come before the key time at attack speed, nor as late as the end of
        // the step at the slowest speed. With a key time of 5 in a step of 12, a marker at 0.4
        // seconds is 4 ticks in: it passes after 6.7 ticks at 0.6 and after 8 at 0.5, so both
        // tests hold.
        const double ticks = markerTimeOf(attack) * kTicksPerSecond;
        if (ticks / kAttackSpeed + kRounding < attack.keyTicks)
            fail(attack.movement, "passes its marker before its key time");
        if (ticks / attack.slowestSpeed + kRounding >= stepTicks)
            fail(attack.movement, "passes its marker only after the next turn has begun");
    }

private:
    [[noreturn]] void fail(std::string_view movement, std::string_view fault) const {
        card_.fail(fmt::format("{} of card {} {}", movement, card_["sysId"].text(), fault));
    }

    Recipe::List posesOf(const std::string& movement) const {
        if (!movements_[movement].present())
            fail(movement, "is not among the movements of its figure");
        return movements_[movement]["poses"].list();
    }

    double markerTimeOf(const Attack& attack) const {
        Recipe::List marked = posesOf(attack.movement);
        std::erase_if(marked, [](const Recipe& pose) { return !pose["marker"].present(); });
        // The count is tested first, so `front` is never called on an empty list.
        if (marked.size() != 1 || !marked.front()["marker"].text().starts_with(attack.marker))
            fail(attack.movement, fmt::format("needs exactly one marker, \"{}...\"", attack.marker));
        return marked.front()["time"].number();
    }

    Recipe card_;
    Recipe movements_;
};

Attack attackOf(const Recipe& skill, double slowestSpeed) {
    return {skill["action"].text(), "onSkill", keyTicksOf(skill["actTime"], skill["frame"], skill["keyFrame"]),
            slowestSpeed};
}

} // namespace

void checkBattleTiming(Plan& plan) {
    const auto skills = rowsById(plan, "tbl_b_skill");
    const auto advancements = rowsById(plan, "tbl_b_broken");
    const auto cards = rowsById(plan, "tbl_b_card");
    for (const auto& [id, cycle] : rowsById(plan, "tbl_b_card_action")) {
        // This comes before the calls of `at`, so that a missing row is reported against the cycle
        // that needs it.
        if (!cards.contains(id) || !advancements.contains(id))
            cycle.fail(fmt::format("there is no card {} with skills", id));
        const Fighter fighter(plan, cards.at(id));
        const Recipe& known = advancements.at(id);
        const auto skillAt = [&](int place) {
            // An absent entry counts as skill 0 and fails unless the table has a row of that id.
            const auto skill = skills.find(known[fmt::format("skill{}", place)].integer(0));
            if (skill == skills.end())
                known.fail(fmt::format("the card uses skill {}, which it lacks", place));
            return skill->second;
        };
        // No `bigTime`, or 0, means there is no ultimate to check. Skill 1 is reached only here,
        // because mode 1 stands for the normal attack below.
        if (const int ticks = cycle["bigTime"].integer(0); ticks != 0)
            fighter.check(attackOf(skillAt(1), kWalkSpeed), ticks);
        // Checking begins at `loopIndex` and ends at the first absent or zero mode. A mode above 1
        // is the place of a skill: 2 picks `skill2`.
        for (int step = cycle["loopIndex"].integer(); step <= kMostSteps; ++step) {
            const int mode = cycle[fmt::format("mode{}", step)].integer(0);
            if (mode == 0)
                break;
            fighter.check(mode == kNormalMode ? fighter.normalAttack() : attackOf(skillAt(mode), kAttackSpeed),
                          cycle[fmt::format("time{}", step)].number());
        }
    }
}

} // namespace qm::assets
