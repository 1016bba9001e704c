/*
 * Sets the battlefield of a replay against the log it plays. A seed yields two random teams and a
 * fight between them; the log is decoded once to note how each fighter ends and again to feed the
 * layer. The tests then let time pass until the layer reports that the log is played, and compare
 * its fighters with the notes. The fixture counts the layer's two reports, so a missing or doubled
 * one shows up.
 */
#include "game/views/layers/combat/pvp/PVPCombatPersonLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "platform/core/Locations.h"
#include "platform/core/Value.h"
#include "server/ledger/Duel.h"
#include "server/ledger/Stage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomBattle.h"

#include <ranges>

namespace qm {
namespace {

/// Fights of random teams of the shipped heroes, simulated as the server does it and replayed on the battlefield.
class PVPCombatPersonLayerTest : public EngineTest {
protected:
    PVPCombatPersonLayerTest() : EngineTest(960, 640, locations::assets()) {
        EXPECT_EQ(db.fun_LoadData(locations::serverData() / "static.db"), std::nullopt);
    }

    struct Simulated {
        std::string data;
        int ret = 0;
        /// How each fighter ends in the log: fallen, and its last health.
        std::map<FighterId, std::pair<bool, std::int64_t>> ends;
    };

    // Draws cards with repetition, so a team may hold the same hero twice. The bounds of the dice
    // are inclusive, which is why the row index is drawn up to size - 1; levels run from 10 to 30
    // and stars from 1 to 3.
    CombatLineup randomSide(const Dice& roll, int size) {
        CombatLineup side;
        for (; size > 0; --size) {
            const CardRow& row = *std::next(db.CardData.begin(), roll(db.CardData.size() - 1));
            CardRecord card{.cardId = row.sysId, .level = 10 + roll(20), .star = 1 + roll(2)};
            // Skills are numbered from 1. One that the card's row does not have stays at 0, the
            // others are raised to 10.
            for (int k = 1; k <= kCardSkills; ++k)
                card.skill[k] = db.BrokenData.at(row.sysId).skill[k] != 0 ? 10 : 0;
            side.push_back(server::fighterOf(db, card));
        }
        return side;
    }

    /// A fight of the server's, and what its log says of each fighter.
    Simulated simulate(unsigned seed) {
        const Dice roll = seededDice(seed);
        // Both teams draw from the same dice. Making the first one in a statement of its own fixes
        // the order of the draws, so a seed always gives the same pair of teams.
        const CombatLineup own = randomSide(roll, 1 + roll(4));
        const server::Duel duel = server::fightDuel(db, own, randomSide(roll, 1 + roll(4)), seed);
        Simulated fight{.data = duel.data, .ret = duel.ret};
        // Everyone starts as standing with full starting health, which remains the answer for a
        // fighter the log never mentions again.
        const PvpFight decoded = PvpFight::decode(duel.data, db);
        for (const auto* side : {&decoded.self, &decoded.rival}) {
            for (const CombatCommonCardEntity& fighter : *side)
                fight.ends[fighter.id] = {false, fighter.blood};
        }
        // The rows are taken in the order of the log and each overwrites the health before it, so
        // the last one stands. Blows, skill blows and heals carry the health that is left, not the
        // change; a death sets only the flag.
        for (const CombatTickGroup& group : decoded.fight) {
            for (const CombatBaseActionEntity& row : group.rows) {
                if (const auto* blow = row.as<CombatNormalBlowAction>())
                    fight.ends[row.id].second = blow->blood;
                else if (const auto* hit = row.as<CombatSkillBlowAction>())
                    fight.ends[row.id].second = hit->blood;
                else if (const auto* heal = row.as<CombatBloodAction>())
                    fight.ends[row.id].second = heal->currentBlood;
                else if (row.as<CombatDieAction>())
                    fight.ends[row.id].first = true;
            }
        }
        return fight;
    }

    // Adds a fresh battlefield whose reports raise the fixture's counters. The counters are not
    // reset here, so a test that plays several fights has to clear them itself.
    PVPCombatPersonLayer& field(FighterSide playerSide, CombatPersonLayer::Hooks hooks = {}) {
        return scene().add<PVPCombatPersonLayer>(
            playerSide, std::move(hooks),
            PVPCombatPersonLayer::Events{.started = [this] { ++starts; }, .played = [this] { ++plays; }});
    }

    StaticData& db = NativeDbManager::fun_Instance().data;
    int starts = 0;
    int plays = 0;
};

TEST_F(PVPCombatPersonLayerTest, EveryFighterEndsAsTheServerLeftIt) {
    int fights = 0;
    // Counts fights that were played, not seeds tried: a seed whose fight lasts too long is passed
    // over and the next one takes its place.
    for (unsigned seed = 1; fights < 12; ++seed) {
        SCOPED_TRACE(seed);
        const Simulated fight = simulate(seed);
        const PvpFight decoded = PvpFight::decode(fight.data, db);
        if (decoded.lastTick > 850)
            continue; // Only fights that end before the replay's countdown.
        ++fights;
        plays = 0;
        // Even and odd seeds swap the player's side, so the fights are seen from both ends of the
        // field.
        PVPCombatPersonLayer& replay = field(seed % 2 == 0 ? FighterSide::Own : FighterSide::Rival);
        replay.initLayer(decoded);
        // Long frames pass over ticks, whose rows must be played all the same.
        const double frame = seed % 3 == 0 ? 0.37 : kFrame;
        // The limit of 120 seconds ends the loop if the layer never reports, and the check below
        // then fails instead of hanging.
        for (double waited = 0; plays == 0 && waited < 120; waited += frame)
            wait(frame);
        ASSERT_EQ(plays, 1);
        wait(4);
        EXPECT_EQ(decoded.ret, fight.ret);
        for (const auto& [id, end] : fight.ends) {
            const CombatCardView* view = replay.findView(id);
            ASSERT_NE(view, nullptr) << id;
            EXPECT_EQ(view->hero().isDead(), end.first) << id;
            // Health is compared only for those still standing; for the fallen, being dead is
            // enough.
            if (!end.first) {
                EXPECT_EQ(view->hero().getHp(), end.second) << id;
            }
        }
        // The attackers win by felling every defender; a time-out is the defenders'.
        const bool rivalsFell = std::ranges::all_of(decoded.rival, [&](const CombatCommonCardEntity& rival) {
            return replay.findView(rival.id)->hero().isDead();
        });
        EXPECT_EQ(rivalsFell, fight.ret == 1);
        // Takes the finished battlefield away so that the next fight has the scene to itself.
        replay.removeFromParent();
    }
}

TEST_F(PVPCombatPersonLayerTest, ASideWithoutFightersEndsAtOnce) {
    PvpFight fight = PvpFight::decode(simulate(1).data, db);
    fight.rival.clear();
    field(FighterSide::Own).initLayer(fight);
    // The end is reported from within initLayer, before any time has passed. The wait then shows
    // that no start follows and that the end is not reported twice.
    EXPECT_EQ(plays, 1);
    wait(5);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(plays, 1);
}

TEST_F(PVPCombatPersonLayerTest, TimeUpStopsTheClockAndTheLogIsNotPlayedOn) {
    const PvpFight fight = PvpFight::decode(simulate(2).data, db);
    PVPCombatPersonLayer& replay = field(FighterSide::Own);
    replay.initLayer(fight);
    wait(1);
    ASSERT_EQ(starts, 1);
    replay.setTimeEnded();
    // Waits for the whole length of the log, ticks being tenths of a second, plus 5 seconds. A
    // clock still running would have reached the end and raised the counter.
    wait(fight.lastTick / 10.0 + 5);
    EXPECT_EQ(plays, 0);
}

TEST_F(PVPCombatPersonLayerTest, TheWinnersOfThePlayersSidePose) {
    const Simulated simulated = simulate(3);
    const PvpFight fight = PvpFight::decode(simulated.data, db);
    PVPCombatPersonLayer& replay = field(FighterSide::Rival);
    replay.initLayer(fight);
    for (double waited = 0; plays == 0 && waited < 120; waited += 0.25)
        wait(0.25);
    // The player stands on the log's rival side here, so a win given as true must make that side
    // pose, whatever the log's own result was. The fallen among them do not.
    replay.endCombat(true);
    for (const CombatCommonCardEntity& fighter : fight.rival) {
        const CombatCardActor& actor = replay.findView(fighter.id)->hero();
        EXPECT_EQ(actor.getState() == CombatCardActor::State::Victorious, !actor.isDead()) << fighter.id;
    }
    for (const CombatCommonCardEntity& fighter : fight.self)
        EXPECT_NE(replay.findView(fighter.id)->hero().getState(), CombatCardActor::State::Victorious);
}

// The replay may end while the losers still stand, as when the time is up: they keep their buffs.
TEST_F(PVPCombatPersonLayerTest, OnlyTheWinnersStillStandingDropTheirBuffs) {
    const PvpFight fight = PvpFight::decode(simulate(3).data, db);
    PVPCombatPersonLayer& replay = field(FighterSide::Own);
    replay.initLayer(fight);
    const auto buffed = [&](FighterSide side) {
        std::vector<const CombatCardView*> shown;
        for (const CombatCardView* view : replay.living(side)) {
            if (view->showsBuff())
                shown.push_back(view);
        }
        return shown;
    };
    // Steps in tenths of a second and stops as soon as a rival wears a buff, so that the replay is
    // ended while it still shows.
    for (double waited = 0; buffed(FighterSide::Rival).empty() && plays == 0 && waited < 120; waited += 0.1)
        wait(0.1);
    const std::vector<const CombatCardView*> losers = buffed(FighterSide::Rival);
    // Without a buffed rival the last loop would check nothing and pass.
    ASSERT_FALSE(losers.empty());
    replay.endCombat(true);
    EXPECT_THAT(buffed(FighterSide::Own), ::testing::IsEmpty());
    for (const CombatCardView* view : losers)
        EXPECT_TRUE(view->showsBuff()) << view->fighter().id;
}

} // namespace
} // namespace qm
