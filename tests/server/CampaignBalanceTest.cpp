/*
 * Plays stretches of the campaign with fixed teams and checks how many of five fights each section
 * yields as wins. The server prepares a battle, fight() runs it here on the combat engine once per
 * seed, and play() then reports the section as won whatever the fights gave. Player state thus
 * moves on through the server from one section to the next, so the sections have to be played in
 * order.
 */
#include "frame/managers/NativeDbManager.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "platform/core/Locations.h"
#include "rules/combat/CombatCardHelp.h"
#include "rules/combat/CombatMain.h"
#include "tests/support/ServerTest.h"
#include "util/Text.h"

#include <random>

namespace qm::server {
namespace {

using namespace NetModule;

/// Plays the shipped campaign with the real engine, firing each ultimate as soon as it is ready.
class CampaignBalance : public ServerTest {
protected:
    /// A prepared battle is read as the client reads it, against the client's tables.
    CampaignBalance() { NativeDbManager::fun_Instance().data.fun_LoadData(locations::serverData() / "static.db"); }

    struct Outcome {
        bool won = false;
        int ultimates = 0;
    };

    // Each wave runs until the callback sets a result. The same seed repeats the same random
    // draws, so a fight can be replayed from its seed alone.
    Outcome fight(const CombatReadyReply& prepared, unsigned seed) {
        std::mt19937 random(seed);
        CombatCardHelp numbering;
        SteppedCombatTimer timer;
        // The engine asks for a number from 0 to n, both included, hence the modulus n + 1: for n
        // = 5 the draw is 0 to 5.
        CombatMain battle({data(), [&](int n) { return static_cast<int>(random() % (n + 1)); }, numbering, timer});
        Outcome outcome;
        for (int wave = 1; const CombatLineup& rivals : prepared.npcCardList) {
            // The player's cards go in with wave 1 only. Later waves pass an empty lineup and the
            // same battle object carries on. The number must not move before startPVE, which reads
            // it and then raises it.
            battle.initData(wave == 1 ? prepared.playerCardList : CombatLineup{}, rivals, wave);
            WaveResult result = WaveResult::Running;
            battle.startPVE({.endCallback = [&](WaveResult end) { result = end; }}, wave++);
            // If the timer has nothing left to step, the loop ends with the result still Running,
            // which counts below as a fight not won.
            while (result == WaveResult::Running && timer.step()) {
                if (const CombatCard* card = battle.getSelfSkillCard())
                    outcome.ultimates += battle.startUltimateSkill(card->id);
            }
            // A lost fight still returns the ultimates counted up to then.
            if (result != WaveResult::RivalsWipedOut)
                return outcome;
        }
        outcome.won = true;
        return outcome;
    }

    /// Fights a section several times over with the player's first five heroes, and then reports it as won.
    std::vector<Outcome> play(int sectionId) {
        std::vector<int> team;
        withPlayer([&](Player player) {
            for (const auto& [id, card] : player.cards().owned) {
                // The team stops at the number of places on the player's side. Heroes beyond that
                // are passed over in the order of the owned map.
                if (team.size() < SELF_POINT.size())
                    team.push_back(id);
            }
        });
        // The battle is prepared once and fought with every seed, so the outcomes differ by the
        // random draws and not by the lineups.
        const auto prepared = CombatReadyReply::read(
            call(combat::ready, {{"sectionId", sectionId}, {"memberId", 0}, {"positions", join(team)}}));
        std::vector<Outcome> outcomes;
        for (unsigned seed = 1; seed <= kTries; ++seed)
            outcomes.push_back(fight(prepared, seed));
        // This must follow the fights and carry the id of the prepared battle. It claims three
        // stars even when all five fights were lost.
        call(combat::result, {{"sectionId", sectionId}, {"star", 3}, {"id", prepared.id}});
        return outcomes;
    }

    // Counting has a side effect: play() also reports the section as won, so a call moves the
    // player on.
    long winsAt(int sectionId) { return std::ranges::count(play(sectionId), true, &Outcome::won); }

    static constexpr unsigned kTries = 5;
};

class NewPlayerBalance : public CampaignBalance, public testing::WithParamInterface<int> {};

// Nothing is bought, worn or learnt: the energy and the exp are those that the wins bring.
TEST_P(NewPlayerBalance, WinsTheFirstChapterUntrainedButNotTheSecond) {
    logIn("newcomer");
    call(home::createrole, {{"nickname", "新老板"}, {"gender", GetParam()}});
    for (const Outcome& first : play(1001)) {
        EXPECT_TRUE(first.won);
        EXPECT_GT(first.ultimates, 0) << "the tutorial waits for the energy to fill";
    }
    for (int section = 1002; section <= 1010; ++section)
        EXPECT_EQ(winsAt(section), kTries) << section;

    EXPECT_GT(winsAt(1011), 0);
    // The counts are dropped here. These sections are played for what their reported wins bring,
    // before the chapter's last one is tried.
    for (int section = 1012; section < 1020; ++section)
        winsAt(section);
    EXPECT_EQ(winsAt(1020), 0);
}

INSTANTIATE_TEST_SUITE_P(Genders, NewPlayerBalance, testing::Values(1, 2));

TEST_F(CampaignBalance, EachLaterChapterIsWonByATeamTrainedForItAndNotByTheOneBefore) {
    // A team must win each section from firstSection to lastSection and lose tooHard, where 0
    // means that no such section is tried. The first row is four heroes of grade 2, level 13 and
    // star 1, who win 1011 to 1020 and lose 1030.
    struct Team {
        int heroes, grade, level, star;
        int firstSection, lastSection;
        int tooHard = 0;
    };
    const Team teams[] = {{4, 2, 13, 1, 1011, 1020, 1030}, {5, 3, 22, 2, 1021, 1030, 1040}, {5, 4, 34, 3, 1031, 1040},
                          {5, 3, 22, 2, 2001, 2006, 2016}, {5, 4, 38, 3, 2011, 2016},       {5, 4, 34, 3, 1101, 1104}};
    const int firstCards[] = {10001, 10101, 10106, 10016, 10006};
    for (const Team& team : teams) {
        Value heroes = Value::array();
        for (int hero = 0; hero < team.heroes; ++hero) {
            // Integer division: level 13 gives skill level 6, and level 22 gives 11.
            const int skill = team.level / 2;
            // The grades of a hero have consecutive card ids, so grade 2 of 10001 is 10002. The
            // third skill is learnt from grade 3 on: the first team has the row 6, 6, 0, 0 and the
            // second 11, 11, 1, 0.
            heroes.push({{"cardId", firstCards[hero] + team.grade - 1},
                         {"level", team.level},
                         {"star", team.star},
                         {"skills", Value::row(skill, skill, team.grade > 2 ? 1 : 0, 0)}});
        }
        start();
        logIn("veteran", {{"heroes", heroes}, {"level", 40}, {"energy", 200}, {"mainWins", 40}, {"subWins", 12}});
        // Three wins of five are enough, which leaves room for two unlucky seeds.
        for (int section = team.firstSection; section <= team.lastSection; ++section)
            EXPECT_GE(winsAt(section), 3) << section;
        if (team.tooHard != 0) {
            EXPECT_EQ(winsAt(team.tooHard), 0) << team.tooHard;
        }
    }
}

} // namespace
} // namespace qm::server
