/*
 * Feeds single combat actions to a CombatCardActor, without a scene or a view, and checks which
 * events it reports and in what order. The list of events is emptied before an action is played,
 * so a result holds the answer to that action alone. The actor itself keeps its state from one
 * action to the next, and the tests use this to bring it into a walk, an attack or death first.
 */
#include "game/views/layers/combat/public/CombatCardActor.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using ::testing::ElementsAre;
using enum ActorEvent;
using Events = std::vector<ActorEvent>;

struct Watched {
    Events events;
    // Members are built in the order of declaration, so the list exists before the actor that
    // reports into it. The callback holds this, so a Watched must stay where it was built.
    CombatCardActor actor{{.id = 1, .maxhp = 100, .hp = 100},
                          [this](const ActorNotification& told) { events.push_back(told.name); }};

    Events play(CombatAction data, int serial = 0) {
        events.clear();
        actor.play({1, 1, std::move(data), serial});
        return events;
    }
};

TEST(CombatCardActorTest, AHitMakesItFlinchOnlyWhenIdleInterruptedOrFelled) {
    const CombatAction idle = CombatUnknownAction{};
    const CombatAction walking = CombatMoveAction{4, {2, 2}};
    const CombatAction attacking = CombatNormalAttackAction{};
    const auto normal = [](int blood, bool interrupt) {
        return CombatNormalBlowAction{0, 2, 9, blood, false, interrupt};
    };
    const auto skill = [](int blood) { return CombatSkillBlowAction{0, 2, 9, blood}; };
    const Events hurt{HP_CHANGED_EVENT};
    const Events flinches{HP_CHANGED_EVENT, UNDER_ATTACK_EVENT};
    const Events flinchesFirst{UNDER_ATTACK_EVENT, HP_CHANGED_EVENT};
    // The blood is the health left after the hit, out of 100, so 0 and -1 fell the fighter. Skills
    // report the flinch before the health, normal blows after it.
    const struct {
        CombatAction before, hit;
        Events expected;
    } cases[] = {
        {idle, normal(50, false), flinches},     {attacking, normal(50, false), hurt},
        {attacking, normal(50, true), flinches}, {walking, normal(50, true), hurt},
        {walking, normal(0, false), flinches},   {idle, normal(-1, false), hurt},
        {idle, skill(50), flinchesFirst},        {attacking, skill(50), hurt},
        {attacking, skill(-1), flinchesFirst},
    };
    for (const auto& c : cases) {
        Watched fighter;
        fighter.play(c.before);
        // The index of a failing row is its distance from the start of the table, which needs c to
        // be a reference and not a copy.
        EXPECT_EQ(fighter.play(c.hit), c.expected) << "case " << &c - cases;
    }
}

TEST(CombatCardActorTest, ASecondMoveToTheSameCellIsIgnored) {
    Watched fighter;
    EXPECT_THAT(fighter.play(CombatMoveAction{4, {2, 2}}), ElementsAre(WALK_EVENT, MOVE_EVENT));
    EXPECT_THAT(fighter.play(CombatMoveAction{4, {2, 2}}), ElementsAre());
    EXPECT_THAT(fighter.play(CombatMoveAction{4, {4, 2}}), ElementsAre(MOVE_EVENT));
    EXPECT_THAT(fighter.play(CombatNormalAttackAction{}), ElementsAre(STOP_MOVE_EVENT, NORMAL_ATTACK_EVENT));
}

TEST(CombatCardActorTest, ALateRowShowsItsNumberButKeepsTheNewerHealth) {
    Watched fighter;
    // Serial 8 sets the health to 90. The blow with serial 7 is older, so its 60 is reported but
    // not kept.
    fighter.play(CombatBloodAction{0, 30, 90}, 8);
    EXPECT_THAT(fighter.play(CombatNormalBlowAction{0, 2, 40, 60}, 7), testing::Contains(HP_CHANGED_EVENT));
    EXPECT_EQ(fighter.actor.getHp(), 90);
}

TEST(CombatCardActorTest, DeathIsFinalButItsRowStillPlays) {
    Watched fighter;
    // The blow leaves -20, which the actor keeps as 0.
    fighter.play(CombatNormalBlowAction{0, 2, 120, -20});
    EXPECT_EQ(fighter.actor.getHp(), 0);
    EXPECT_THAT(fighter.play(CombatDieAction{}), ElementsAre(DEAD_EVENT));
    EXPECT_THAT(fighter.play(CombatBloodAction{0, 30, 30}), ElementsAre());
    EXPECT_THAT(fighter.play(CombatReadyAction{}), ElementsAre());
    EXPECT_THAT(fighter.play(CombatKillRewardAction{300, 300}), ElementsAre(KILL_REWARD_EVENT));
    EXPECT_FALSE(fighter.actor.victory());
}

} // namespace
} // namespace qm
