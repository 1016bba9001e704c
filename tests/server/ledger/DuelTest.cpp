/*
 * Fights duels between random teams and reads the resulting log back as a client's replay would,
 * to check that both reach the same end. replay() folds the log into a Replayed, which holds the
 * last known blood, the deaths and the sides. The first test compares that with the server's own
 * result over many seeds, and the second covers repeatability and an empty side.
 */
#include "server/ledger/Duel.h"
#include "platform/core/Value.h"
#include "rules/combat/CombatBaseActionEntity.h"
#include "tests/support/RandomBattle.h"

#include <gtest/gtest.h>

#include <set>

namespace qm::server {
namespace {

/// The replay's countdown, in ticks.
constexpr int kCountdownTicks = 900;

/// What a replay of the log ends with: each fighter's blood as the rows tell it, who died, and whether the attackers
/// are the ones left standing.
struct Replayed {
    std::map<FighterId, std::int64_t> health;
    std::set<FighterId> dead;
    std::set<FighterId> self;
    int lastTick = 0;
    std::set<int> flaggedUltimatesBySide; ///< 1 for the attackers', 2 for the defenders'.

    // Looks for a defender who is not among the dead. It does not ask whether any attacker lives,
    // and with no defenders at all it is true.
    bool attackersStand() const {
        for (const auto& [id, blood] : health) {
            if (!self.contains(id) && !dead.contains(id))
                return false;
        }
        return true;
    }
};

// The starting blood comes from the two lineups, and the fight's rows then overwrite it in order,
// so the last row for a fighter counts.
Replayed replay(const Value& data, const StaticData& db) {
    Replayed end;
    for (const char* side : {"self", "rival"}) {
        for (const Value& fighter : data[side].items()) {
            end.health[fighter.column(1).toInt()] = fighter.column(3).toInt64();
            if (side == std::string_view("self"))
                end.self.insert(fighter.column(1).toInt());
        }
    }
    for (const Value& text : data["fight"].items()) {
        const CombatTickGroup group = CombatTickGroup::read(text, db);
        // Rows that cannot be read are missing from the group, so a shorter group than the text
        // shows a gap in the log.
        EXPECT_EQ(std::ssize(group.rows), text.column(2).size()) << "a row that the replay cannot read";
        end.lastTick = group.tick;
        for (const CombatBaseActionEntity& row : group.rows) {
            // Blow and healing rows carry the blood that is left, not the amount of the change, so
            // storing the value is enough and nothing is added up.
            if (const auto* hit = row.as<CombatNormalBlowAction>())
                end.health[row.id] = hit->blood;
            else if (const auto* skillHit = row.as<CombatSkillBlowAction>())
                end.health[row.id] = skillHit->blood;
            else if (const auto* heal = row.as<CombatBloodAction>())
                end.health[row.id] = heal->currentBlood;
            else if (row.as<CombatDieAction>())
                end.dead.insert(row.id);
            else if (const auto* cast = row.as<CombatSkillAttackAction>(); cast && cast->bigSkill)
                end.flaggedUltimatesBySide.insert(end.self.contains(row.id) ? 1 : 2);
        }
    }
    return end;
}

TEST(DuelTest, AReplayOfTheLogEndsWithTheServersWinnerAndEveryDeath) {
    std::set<int> flagged;
    int ended = 0;
    // The seed makes the teams as well as the fight, so a failure can be repeated from the seed in
    // its message.
    for (unsigned seed = 1; seed <= 120; ++seed) {
        RandomBattle world(seed);
        const CombatLineup attackers = world.lineup(world.between(1, 5), 1500);
        const CombatLineup defenders = world.lineup(world.between(1, 5), 1500);
        const Duel duel = fightDuel(world.db, attackers, defenders, seed);
        const Value data = Value::parse(duel.data);
        ASSERT_EQ(data["ret"], duel.ret) << seed;
        ASSERT_EQ(data["self"].size(), std::ssize(attackers));
        const Replayed end = replay(data, world.db);
        // Fighters are keyed by id alone, so equal sizes also show that the two sides share no id.
        ASSERT_EQ(end.health.size(), duel.health.size());
        // A fight that reaches the countdown, at tick 899 or later, may stop with both sides
        // standing, and then the deaths do not tell the winner.
        if (end.lastTick >= kCountdownTicks - 1)
            continue;
        ++ended;
        EXPECT_EQ(end.attackersStand(), duel.ret == 1) << seed;
        // Every death is in the log. A loss over time writes no row, so the log may show a fighter healthier.
        for (const auto& [id, blood] : duel.health) {
            EXPECT_EQ(end.dead.contains(id), blood <= 0) << "fighter " << id << " of fight " << seed;
            // The log may show more blood than the server kept, but never less.
            EXPECT_GE(end.health.at(id), blood) << "fighter " << id << " of fight " << seed;
        }
        flagged.insert(end.flaggedUltimatesBySide.begin(), end.flaggedUltimatesBySide.end());
    }
    // Guards against a test that passes because nearly every fight was skipped: more than half of
    // the 120 must end before the countdown.
    EXPECT_GT(ended, 60);
    EXPECT_EQ(flagged, (std::set{1, 2})) << "the ultimates of both sides carry their flag";
}

TEST(DuelTest, TheSameTeamsAndSeedGiveTheSameFightAndAnEmptySideLosesAtOnce) {
    RandomBattle world(7);
    const CombatLineup attackers = world.lineup(5, 1500);
    const CombatLineup defenders = world.lineup(5, 1500);
    // The logs are compared as whole texts, so even the order of rows has to repeat.
    EXPECT_EQ(fightDuel(world.db, attackers, defenders, 3).data, fightDuel(world.db, attackers, defenders, 3).data);
    const Duel walkover = fightDuel(world.db, attackers, {}, 3);
    EXPECT_EQ(walkover.ret, 1);
    // A walkover still yields a log that can be parsed, with two tick groups at the most.
    EXPECT_LE(Value::parse(walkover.data)["fight"].size(), 2);
}

} // namespace
} // namespace qm::server
