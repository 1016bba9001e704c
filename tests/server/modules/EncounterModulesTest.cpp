/*
 * Plays encounter battles and team dungeons through the client's requests and checks the replies,
 * the pushes and the ledger behind them. A battle test saves a lineup and then searches: the find
 * request only starts the battle, the clock is moved on, and the result arrives as a push. The
 * main request then shows what the battle cost. A dungeon test reads its main reply first, because
 * the team id that the later requests name comes from there. Where a state would take many
 * requests to reach, such as used-up battles or joins, withPlayer writes it straight into the
 * ledger.
 */
#include "server/ledger/Encounters.h"
#include "server/ledger/Roster.h"
#include "server/ledger/TeamDungeons.h"
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

namespace shake = NetModule::shake;
namespace teamfb = NetModule::teamfb;

// The veteran's bag starts with 120 fragments of this card, and the fragment test counts its total
// from there.
constexpr int kFragmentCard = 10001;
constexpr double kDay = 24 * 3600;

using TeamFbModule = ServerTest;

// Adds the two halves of a battle to the server fixture: asking for it, and waiting for the push
// that brings its result.
class ShakeModule : public ServerTest {
protected:
    /// The one push that the last request left, which comes a while after its reply.
    Value resultPush() {
        // A result that is already here would mean that find had settled the battle at once, and
        // the wait below would prove nothing.
        EXPECT_TRUE(takePushes(shake::result_to_client).empty()) << "the search takes a while";
        // The wait is read from the content the server runs on, so a changed setting does not
        // break the tests.
        advance((*server)->content().settings["encounter"]["searchSeconds"].toInt());
        const std::vector<Value> pushes = takePushes(shake::result_to_client);
        EXPECT_EQ(pushes.size(), 1u);
        // Calling back() on an empty vector is undefined, so a missing push gives an empty Value
        // and stays a plain failed expectation.
        return pushes.empty() ? Value() : pushes.back();
    }

    /// A search after the cooldown, and the result that it pushed.
    Value search(int cardId = 0) {
        // Lets one search follow another. The wait for the result does not cover the cooldown: a
        // find sent right after a search gets status 1 instead of 0.
        advance(10);
        EXPECT_EQ(call(shake::find, {{"cardId", cardId}})["status"], 0);
        return resultPush();
    }
};

TEST_F(ShakeModule, AnExperienceBattleIsFoughtPaidAndReportedOnceUntilSettled) {
    logIn("veteran");
    call(shake::save_team, {{"lineup", "1,2,3"}});
    const Value before = call(shake::main);
    EXPECT_EQ(before["shakeLineup"], "1,2,3");
    EXPECT_EQ(before["maxShakeTime"], 10);
    EXPECT_EQ(before["hasResult"], 0);

    const Value push = search();
    // A fightResult of 1 is a win, 0 a loss, and 2 means that no rival was found. The last has no
    // report or rival to read, so the test stops here.
    ASSERT_NE(push["fightResult"], 2);
    // The battle report travels as text inside the push and has to be parsed before its fields can
    // be read.
    const Value data = Value::parse(push["data"].toString());
    // The report's ret is 1 when its "self" won, and side 1 puts the player in the place of
    // "rival". So ret 1 with side 1 means that the player lost, and fightResult must be 0; with
    // the other side the same ret means a win, and fightResult must be 1.
    EXPECT_EQ(data["ret"].toInt() == 1, push["fightResult"] == (push["side"] == 1 ? 0 : 1)) << push["side"];
    EXPECT_EQ(data[push["side"] == 1 ? "rival" : "self"].size(), 3);
    EXPECT_EQ(push["combatCards"].size(), 3);
    EXPECT_EQ(push["retFragments"].size(), 0);
    EXPECT_EQ(push["exp"], push["fightResult"] == 1 ? 60 : 0);
    EXPECT_EQ(push["gold"], push["fightResult"] == 1 ? 300 : 0);
    EXPECT_FALSE(push["rivalNickname"].toString().empty());
    EXPECT_EQ(push["rivalPic"].toString().find(','), 1u);
    const Value tasks = call(NetModule::task::day)["tasks"];
    EXPECT_TRUE(std::ranges::count(tasks.items(), Value::row(18, 1, 1)) == 1) << "the daily encounter";

    // This reply reports the battle and uses the notice up: the same request a few lines below has
    // hasResult 0. Whatever concerns the result must be checked on this one.
    const Value after = call(shake::main);
    EXPECT_EQ(after["maxShakeTime"], 9);
    EXPECT_EQ(after["sumTime"], 1);
    EXPECT_EQ(after["winTime"], push["fightResult"] == 1 ? 1 : 0);
    EXPECT_EQ(after["hasResult"], 1);
    EXPECT_EQ(after["fightResult"], push["fightResult"]);
    EXPECT_EQ(after["rivalNickname"], push["rivalNickname"]);
    EXPECT_EQ(call(shake::main)["hasResult"], 0) << "told once";

    // Read after the battle has paid, so a settle that paid again would show as a difference.
    const Amount gold = logIn("veteran")["account"]["gold"].toInt64();
    EXPECT_EQ(call(shake::result_settle), Value::object());
    EXPECT_EQ(call(shake::result_settle), Value::object());
    EXPECT_EQ(logIn("veteran")["account"]["gold"].toInt64(), gold) << "a settle pays nothing";
}

TEST_F(ShakeModule, AFragmentBattlePaysFragmentsOfTheNamedCardOnAWin) {
    logIn("veteran");
    call(shake::save_team, {{"lineup", "1,2,3,4,5"}});
    int wins = 0;
    // The outcome is not known beforehand, so several battles are fought and the wins counted.
    // Eight fit into the ten that main reports for a fresh day.
    for (int fight = 0; fight < 8; ++fight) {
        const Value push = search(kFragmentCard);
        if (push["fightResult"] != 1) {
            EXPECT_EQ(push["retFragments"].size(), 0);
            continue;
        }
        ++wins;
        ASSERT_EQ(push["retFragments"].size(), 1);
        EXPECT_EQ(push["retFragments"].column(1).column(2), kFragmentCard);
        // Column 3 is the amount gained, not the new total. Two wins, for example, each report 3,
        // and the bag ends at 120 + 3 * 2 = 126.
        EXPECT_EQ(push["retFragments"].column(1).column(3), 3);
        EXPECT_EQ(push["exp"], 20);
    }
    // Without a win the fragment checks in the loop would never have run, and the test would pass
    // without proving them.
    ASSERT_GT(wins, 0) << "the strongest five win now and then";
    withPlayer(
        [&](Player player) { EXPECT_EQ(player.bag().of(Bag::Shelf::Fragments, kFragmentCard).num, 120 + 3 * wins); });
    EXPECT_TRUE(refuses(shake::find, {{"cardId", 99999}}, "碎片"));
}

TEST_F(ShakeModule, RefusesWithoutATeamCoolsAndKeepsLeavingSoldCardsOut) {
    logIn("rookie");
    EXPECT_TRUE(refuses(shake::main, {}, "12级"));
    logIn("veteran");
    EXPECT_TRUE(refuses(shake::find, {{"cardId", 0}}, "阵容"));
    // An empty team, a card named twice, the id 99, and six cards, one more than the five that the
    // fragment test saves.
    const char* wrongTeams[] = {"", "1,1", "1,99", "1,2,3,4,5,6"};
    for (const char* team : wrongTeams)
        EXPECT_TRUE(refuses(shake::save_team, {{"lineup", team}})) << team;
    EXPECT_TRUE(refuses(shake::save_team, {{"lineup", 2}})) << "a team of one card as a number";
    call(shake::save_team, {{"lineup", "2,1"}});
    advance(10);
    EXPECT_TRUE(refuses(shake::find, {{"cardId", "0"}})) << "a card as text";
    search();
    // The cooldown gives an ordinary reply with status 1, not a refusal, so it is compared and not
    // passed to refuses.
    EXPECT_EQ(call(shake::find, {{"cardId", 0}}), Value({{"status", 1}}));
    EXPECT_TRUE(takePushes(shake::result_to_client).empty());

    // The card leaves the ledger while the saved lineup still names it. Main must then show "1"
    // for the saved "2,1", and the next battle must be fought with the one card left.
    withPlayer([](Player player) { player.cards().owned.erase(2); });
    EXPECT_EQ(call(shake::main)["shakeLineup"], "1");
    EXPECT_EQ(search()["combatCards"].size(), 1);
}

TEST_F(ShakeModule, NoRivalOfTheZoneFightsAndTheBattleIsNotSpent) {
    logIn("veteran");
    call(shake::save_team, {{"lineup", "1"}});
    // Takes the cards of the zone's other players, which leaves nobody to fight. The player
    // himself is skipped, or his own team would be gone too.
    withPlayer([](Player player) {
        for (const Player other : playersOf(player.world(), player.account().zone)) {
            if (other.id() != player.id())
                other.cards().owned.clear();
        }
    });
    // The whole push is compared: without a rival it holds the fightResult and nothing else.
    EXPECT_EQ(search(), Value({{"fightResult", 2}}));
    EXPECT_EQ(call(shake::main)["maxShakeTime"], 10);
}

TEST_F(ShakeModule, BattlesAreSpentThenRefilledByPurchasesAndAddedByTheProp) {
    logIn("veteran", {{"money", 100}});
    call(shake::save_team, {{"lineup", "1"}});
    withPlayer([](Player player) {
        // The battles left are 10 less those used, plus shakeTime. This leaves 10 - 10 + 1 = 1,
        // which the search below takes, so main then shows 0.
        player.state<Encounters>().battlesUsed = 10;
        player.state<Encounters>().shakeTime = 1;
    });
    search();
    Value main = call(shake::main);
    EXPECT_EQ(main["maxShakeTime"], 0);
    EXPECT_TRUE(refuses(shake::find, {{"cardId", 0}}, "次数"));

    const int allowance = main["recoverTime"].toInt();
    // Three purchases follow, so the day must allow at least that many.
    ASSERT_GE(allowance, 3);
    const Value bought = call(shake::recover);
    // The purchases cost 20, 20 and 50: the money goes from 100 to 80, 60 and 10, and the 10 left
    // cannot pay for a fourth.
    EXPECT_EQ(bought, Value({{"money", 80}, {"recoverTime", allowance - 1}, {"maxShakeTime", 10}, {"shakeBuyNum", 1}}));
    EXPECT_EQ(call(shake::recover)["money"], 60);
    EXPECT_EQ(call(shake::recover)["money"], 10);
    EXPECT_TRUE(refuses(shake::recover, {}, "黄金不足"));
    withPlayer([&](Player player) {
        // With money in plenty again, the next refusal can only come from the number of purchases.
        player.account().money = 1000;
        player.state<Encounters>().bought = allowance;
    });
    EXPECT_TRUE(refuses(shake::recover, {}, "次数"));

    int coffee = 0;
    // The request names the bag entry's own id, not the prop number 1021, so the id is looked up
    // first.
    withPlayer([&](Player player) { coffee = player.bag().of(Bag::Shelf::Props, 1021).id; });
    EXPECT_EQ(call(NetModule::props::usedshake, {{"playerPropsId", coffee}})["shakeTime"], 1);
    EXPECT_EQ(call(shake::main)["maxShakeTime"], 11);

    advance(kDay);
    main = call(shake::main);
    EXPECT_EQ(main["shakeBuyNum"], 0);
    EXPECT_EQ(main["recoverTime"], allowance);
}

/// The first dungeon of the `main` reply, and its team id.
int firstDungeon(const Value& main) {
    // Columns count from 1, not from 0.
    return main["teams"].column(1).column(1).toInt();
}

TEST_F(TeamFbModule, EveryDungeonIsOpenedByTheTownAndJoinsAreFreeThenPaid) {
    logIn("veteran", {{"money", 60}});
    const Value main = call(teamfb::main);
    EXPECT_EQ(main["freeAttendNum"], 3);
    ASSERT_EQ(main["teams"].size(), 3);
    // Column 3 is the dungeon's standing: 0 here, 3 once its reward is claimed, and 4 when it fell
    // short, as the later tests show.
    for (const Value& row : main["teams"].items()) {
        EXPECT_EQ(row.size(), 9);
        EXPECT_EQ(row.column(3), 0);
        EXPECT_GT(row.column(5).toInt(), 0) << "the opener's join";
        EXPECT_FALSE(row.column(7).toString().empty());
        EXPECT_EQ(row.column(9), 0);
    }
    EXPECT_EQ(call(teamfb::main)["teams"], main["teams"]);

    const int teamId = firstDungeon(main);
    EXPECT_TRUE(refuses(teamfb::attend, {{"teamId", std::to_string(teamId)}, {"cardTeamIndex", 2}}));
    EXPECT_TRUE(refuses(teamfb::attend, {{"teamId", teamId}, {"cardTeamIndex", "2"}}));
    const Value joined = call(teamfb::attend, {{"teamId", teamId}, {"cardTeamIndex", 2}});
    EXPECT_EQ(joined["money"], 60);
    EXPECT_EQ(joined["teamStatus"], 1);
    EXPECT_GE(joined["rank"].toInt(), 1);
    EXPECT_GT(joined["contribution"].toInt(), 0);
    EXPECT_EQ(joined["istatus2"], 1);
    // The numbered fields belong to the card teams. Team 2 has just been sent and stays away for
    // 1800 seconds, while team 1 is idle.
    EXPECT_EQ(joined["remainTime2"], 1800);
    EXPECT_EQ(joined["istatus1"], 0);
    EXPECT_EQ(joined["istatus3"], -1) << "the veteran's level has not opened it";
    // Team 1 is idle, yet the join is refused: the wait binds the player and not just the team he
    // sent. After the 1800 seconds below the same request goes through.
    EXPECT_TRUE(refuses(teamfb::attend, {{"teamId", teamId}, {"cardTeamIndex", 1}}, "不能挑战"));
    EXPECT_TRUE(refuses(teamfb::attend, {{"teamId", firstDungeon(main) + 1}, {"cardTeamIndex", 1}}, "另一个副本"));

    // Uses up the three free joins. The next one costs 50, which takes the money from 60 to 10,
    // and the one after it cannot be paid.
    withPlayer([](Player player) { player.state<DungeonJoins>().today = 3; });
    advance(1800);
    EXPECT_EQ(call(teamfb::main)["freeAttendNum"], 0);
    EXPECT_EQ(call(teamfb::attend, {{"teamId", teamId}, {"cardTeamIndex", 1}})["money"], 10);
    advance(1800);
    EXPECT_TRUE(refuses(teamfb::attend, {{"teamId", teamId}, {"cardTeamIndex", 1}}, "黄金不足"));
    EXPECT_TRUE(refuses(teamfb::attend, {{"teamId", 9999}, {"cardTeamIndex", 1}}, "结束"));
}

TEST_F(TeamFbModule, InvitationsBringTheTownTillTheGoalAndTheRewardIsClaimedOnce) {
    logIn("veteran");
    const int teamId = firstDungeon(call(teamfb::main));
    call(teamfb::attend, {{"teamId", teamId}, {"cardTeamIndex", 1}});
    Value standing;
    // The cap of 40 makes a dungeon that never fills fail at the check below instead of looping
    // forever. The underscore keeps the counter from hiding the fixture's call, which the body
    // needs.
    for (int call_ = 0; call_ < 40 && standing["teamStatus"] != 2; ++call_)
        standing = call(teamfb::invite, {{"teamId", teamId}});
    ASSERT_EQ(standing["teamStatus"], 2);
    EXPECT_EQ(standing["schedule"], 100);

    const Value ranking = call(teamfb::contribution, {{"teamId", teamId}})["contributions"];
    ASSERT_GE(ranking.size(), 3);
    int sum = 0;
    for (int place = 1; place <= ranking.size(); ++place) {
        EXPECT_EQ(ranking.column(place).size(), 3);
        if (place > 1) {
            EXPECT_LE(ranking.column(place).column(3).toInt(), ranking.column(place - 1).column(3).toInt());
        }
        sum += ranking.column(place).column(3).toInt();
    }
    EXPECT_LE(sum, 100);
    // The shares are whole percents, so rounding down may lose up to one for each player. Three
    // equal shares give 33 + 33 + 33 = 99, which lies between 100 - 3 and 100.
    EXPECT_GE(sum, 100 - ranking.size());

    const Value award = call(teamfb::award, {{"teamId", teamId}});
    EXPECT_GE(award["retProps"].size(), 2);
    // The veteran starts with 5 of this prop, and the reward adds 2.
    withPlayer([](Player player) { EXPECT_EQ(player.bag().of(Bag::Shelf::Props, 1011).num, 5 + 2); });
    EXPECT_TRUE(refuses(teamfb::award, {{"teamId", teamId}}, "不能领取"));
    const Value main = call(teamfb::main);
    EXPECT_EQ(main["teams"].size(), 4) << "the finished one stays listed, and a new one opens";
    EXPECT_EQ(main["teams"].column(1).column(3), 3);
}

TEST_F(TeamFbModule, ADungeonThatFellShortFails) {
    logIn("veteran");
    const int teamId = firstDungeon(call(teamfb::main));
    call(teamfb::attend, {{"teamId", teamId}, {"cardTeamIndex", 1}});
    // One join alone does not reach the goal, so once the time is over the dungeon is listed as
    // failed and has no reward to claim.
    advance(2 * kDay);
    const Value main = call(teamfb::main);
    EXPECT_EQ(main["teams"].column(1).column(3), 4);
    EXPECT_TRUE(refuses(teamfb::award, {{"teamId", teamId}}));
}

} // namespace
} // namespace qm::server
