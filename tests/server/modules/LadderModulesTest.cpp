/*
 * Tests the ladder, where players challenge those ranked above them, and the boards that rank
 * players by ladder place or by encounter wins. A ladder test usually asks for main, builds a
 * challenge from the rank and rivals in that answer, fights, and asks for main again to see what
 * changed. Replies show what the client gets, while withPlayer() opens the stored state to check
 * letters, gifts and revenges or to set up a situation directly. Moving the clock with advance()
 * brings on cooldowns' ends, new days and the town's own challenges.
 */
#include "server/ledger/Encounters.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Post.h"
#include "server/ledger/Roster.h"
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

namespace ladder = NetModule::ladder;
namespace ranking = NetModule::ranking;

constexpr double kHour = 3600;
/// The town's ranks, below which a new player enters.
constexpr int kTownRanks = 320;

using LadderModule = ServerTest;
using RankingModule = ServerTest;

// Builds a fight request from an earlier answer of main. Columns and places count from 1, and
// column 3 of a listed rival is his member id. The rank sent is the player's own as main showed
// it, so a request built from an outdated answer no longer matches the board.
Value challenge(const Value& main, int place, const Value& positions) {
    return {{"rank", main["ladderRank"]},
            {"rivalMemberId", main["ladderList"].column(place).column(3)},
            {"positions", positions}};
}

/// The rival just above.
Value challengeAbove(const Value& main) {
    // The list runs towards the player's own rank, so its last entry, at place size(), is the
    // nearest rival: with three on offer to a player at 321, the third stands at 320.
    return challenge(main, main["ladderList"].size(), main["defenseLineup"]);
}

TEST_F(LadderModule, APlayerEntersAtTheBottomWithHisBestFiveAndMeetsTheRankAbove) {
    logIn("veteran");
    const Value main = call(ladder::main);
    EXPECT_EQ(main["ladderRank"], kTownRanks + 1);
    EXPECT_EQ(main["historyRank"], kTownRanks + 1);
    EXPECT_EQ(main["ladderTimes"], 5 + 1);
    EXPECT_EQ(main["ladderCanBuyTime"], 1 + 5);
    EXPECT_EQ(main["perCoolingTime"], 0);
    // The strongest first: the third card's equipment puts it before the fourth.
    EXPECT_EQ(main["defenseLineup"], "1,2,4,3,5");
    ASSERT_EQ(main["ladderList"].size(), 3);
    EXPECT_EQ(main["ladderList"].column(3).column(1), kTownRanks);
    for (const Value& rival : main["ladderList"].items()) {
        EXPECT_LT(rival.column(1).toInt(), kTownRanks + 1);
        EXPECT_GT(rival.column(6).toInt(), 0);
        EXPECT_EQ(rival.column(5).toString().find(','), 1u) << rival;
    }
    // Asking for main again must not change the rivals on offer. reset_rival may offer others, but
    // the last of them is still the rank directly above.
    EXPECT_EQ(call(ladder::main)["ladderList"], main["ladderList"]);
    EXPECT_EQ(call(ladder::reset_rival)["ladderList"].column(3).column(1), kTownRanks);
}

TEST_F(LadderModule, AWinOverTheRankAboveSwapsTheRanksFilesALetterAndLeavesARevenge) {
    logIn("veteran");
    const Value main = call(ladder::main);
    const int rival = main["ladderList"].column(3).column(3).toInt();
    const Value fight = call(ladder::fight, challengeAbove(main));
    ASSERT_EQ(fight["fightResult"], 1);
    // The fight's course comes as JSON text inside the reply, so it has to be parsed a second
    // time.
    const Value data = Value::parse(fight["data"].toString());
    EXPECT_EQ(data["ret"], 1);
    EXPECT_EQ(data["actionTag"], 1);
    EXPECT_EQ(data["self"].size(), 5);
    EXPECT_EQ(data["rival"].size(), 5);
    EXPECT_EQ(data["self"].column(1).size(), 6);
    EXPECT_GT(data["fight"].size(), 10);
    ASSERT_EQ(fight["combatCards"].size(), 5);
    const Value tasks = call(NetModule::task::day)["tasks"];
    EXPECT_TRUE(std::ranges::count(tasks.items(), Value::row(16, 1, 1)) == 1) << "the daily ladder fight";

    const Value after = call(ladder::main);
    EXPECT_EQ(after["ladderRank"], kTownRanks);
    EXPECT_EQ(after["historyRank"], kTownRanks);
    EXPECT_EQ(after["ladderTimes"], 5);
    EXPECT_EQ(after["perCoolingTime"], 600);
    // The win swaps the two ranks: the player goes from 321 to 320 and the rival from 320 to 321.
    // Both sides are checked, since each gets a letter naming his own new rank and only the beaten
    // defender gets a revenge entry.
    withPlayer([&](Player player) {
        ASSERT_EQ(player.state<Mailbox>().letters.size(), 1u);
        EXPECT_NE(player.state<Mailbox>().letters[0].body.find("第320名"), std::string::npos);
        const Player defender(player.world(), rival);
        EXPECT_EQ(player.zoneState<LadderBoard>().rankOf(rival), kTownRanks + 1);
        ASSERT_EQ(defender.state<LadderStanding>().revenges.size(), 1u);
        EXPECT_EQ(defender.state<LadderStanding>().revenges[0].memberId, player.id());
        EXPECT_TRUE(defender.state<LadderStanding>().revenges[0].challengerWon);
        ASSERT_EQ(defender.state<Mailbox>().letters.size(), 1u) << "the beaten defender's notice";
        EXPECT_NE(defender.state<Mailbox>().letters[0].body.find("海老板"), std::string::npos);
        EXPECT_NE(defender.state<Mailbox>().letters[0].body.find("第321名"), std::string::npos);
    });
}

TEST_F(LadderModule, TriesCooldownAndPurchasesAreCountedAndCharged) {
    logIn("veteran", {{"money", 300}});
    Value main = call(ladder::main);
    call(ladder::fight, challengeAbove(main));
    // The win moved the player, so main is read again. With the old answer the fight could fail
    // for its outdated rank instead of the cooldown that is tested here.
    main = call(ladder::main);
    EXPECT_TRUE(refuses(ladder::fight, challengeAbove(main), "冷却"));
    EXPECT_EQ(call(ladder::reset)["money"], 280);
    // The first reset cost 20. The second finds no cooldown running and is free, so the money
    // stays at 280.
    EXPECT_EQ(call(ladder::reset)["money"], 280);
    EXPECT_EQ(call(ladder::main)["perCoolingTime"], 0);

    // Set directly, because using up six tries by fighting would start a cooldown after each
    // fight.
    withPlayer([](Player player) { player.state<LadderStanding>().triesUsed = 6; });
    main = call(ladder::main);
    EXPECT_EQ(main["ladderTimes"], 0);
    EXPECT_TRUE(refuses(ladder::fight, challengeAbove(main), "次数"));
    // A purchase adds 5 tries and the price climbs: 280 to 230 and 180 at 50 each, then to 80 at
    // 100. The fourth costs more than the 80 left, so it is refused for money while purchases
    // remain.
    const Value bought = call(ladder::recover);
    EXPECT_EQ(bought["money"], 230);
    EXPECT_EQ(bought["ladderTimes"], 5);
    EXPECT_EQ(bought["ladderBuyNum"], 1);
    EXPECT_EQ(bought["ladderCanBuyTime"], 5);
    EXPECT_EQ(call(ladder::recover)["money"], 180);
    EXPECT_EQ(call(ladder::recover)["money"], 80);
    EXPECT_TRUE(refuses(ladder::recover, {}, "黄金不足"));
    withPlayer([](Player player) { player.account().money = 1000; });
    // The fourth, fifth and sixth purchases bring the number left from 3 to 2, 1 and 0. The next
    // refusal is then about the count and not the money.
    EXPECT_EQ(call(ladder::recover)["ladderCanBuyTime"], 2);
    call(ladder::recover);
    EXPECT_EQ(call(ladder::recover)["ladderCanBuyTime"], 0);
    EXPECT_TRUE(refuses(ladder::recover, {}, "次数"));

    advance(24 * kHour);
    main = call(ladder::main);
    // A new day restores the 6 tries and clears the purchases.
    EXPECT_EQ(main["ladderTimes"], 6);
    EXPECT_EQ(main["ladderBuyNum"], 0);
}

TEST_F(LadderModule, ARankThatMovedCostsNothingAndOffersAnew) {
    logIn("veteran");
    const Value main = call(ladder::main);
    Value moved = challengeAbove(main);
    // The player stands at 321 but claims 320. The server answers with result 2 instead of
    // refusing the call, and the reply holds nothing else.
    moved.set("rank", kTownRanks);
    EXPECT_EQ(call(ladder::fight, moved), Value({{"fightResult", 2}}));

    const Value offered = call(ladder::main);
    const int rival = offered["ladderList"].column(1).column(3).toInt();
    withPlayer([&](Player player) {
        auto& members = player.zoneState<LadderBoard>().members;
        // Here the rival moves instead of the player. Index 0 is rank 1, so the swap puts him at
        // the top while the offer still shows his old rank. The rival must be on the board, or
        // find() would return the end and the index would be out of range.
        std::swap(members[0], members[std::ranges::find(members, rival) - members.begin()]);
    });
    EXPECT_EQ(call(ladder::fight, challenge(offered, 1, offered["defenseLineup"]))["fightResult"], 2);
    const Value again = call(ladder::main);
    // Neither of the two failed challenges used a try or started a cooldown, and a challenge built
    // from the fresh offer goes through.
    EXPECT_EQ(again["ladderTimes"], main["ladderTimes"]);
    EXPECT_EQ(again["perCoolingTime"], 0);
    EXPECT_EQ(call(ladder::fight, challengeAbove(again))["fightResult"], 1);
}

TEST_F(LadderModule, RefusesWhatNoHonestClientSends) {
    logIn("rookie");
    EXPECT_TRUE(refuses(ladder::main, {}, "10级开启天梯"));
    logIn("veteran");
    const Value main = call(ladder::main);
    const struct {
        const char* why;
        Value fields;
    } cases[] = {
        {"a rival who was not offered", {{"rank", main["ladderRank"]}, {"rivalMemberId", 100001}, {"positions", "1"}}},
        {"a card twice", challenge(main, 1, "1,1")},
        {"a card of another", challenge(main, 1, "1,99")},
        {"six cards", challenge(main, 1, "1,2,3,4,5,6")},
        {"no card", challenge(main, 1, "")},
        {"no rank", Value(challengeAbove(main)).set("rank", 0)},
        {"a rank below the bottom", Value(challengeAbove(main)).set("rank", 2'000'000'000)},
        {"a rank as text", Value(challengeAbove(main)).set("rank", main["ladderRank"].toString())},
        {"a rival as text",
         Value(challengeAbove(main)).set("rivalMemberId", challengeAbove(main)["rivalMemberId"].toString())},
        {"a line-up of one card as a number", Value(challengeAbove(main)).set("positions", 1)},
    };
    for (const auto& [why, fields] : cases)
        EXPECT_TRUE(refuses(ladder::fight, fields)) << why;
    // After all the refusals the tries and the offered rivals must be as before, so a bad request
    // can neither cost a try nor be used to draw new rivals.
    const Value after = call(ladder::main);
    EXPECT_EQ(after["ladderTimes"], main["ladderTimes"]);
    EXPECT_EQ(after["ladderList"], main["ladderList"]) << "the rivals on offer";
    EXPECT_TRUE(refuses(ladder::save_defense, {{"lineup", "1,2,2"}}));
    EXPECT_TRUE(refuses(ladder::save_defense, {{"lineup", 1}}));
    EXPECT_TRUE(refuses(ladder::detail, {{"memberId", 1}}, "没有这位玩家"));
    const Value rival = main["ladderList"].column(1).column(3);
    EXPECT_TRUE(refuses(ladder::detail, {{"memberId", rival.toString()}}));
}

TEST_F(LadderModule, KeepsADefenceOfTheOwnCardsAndShowsARivalsDetail) {
    logIn("veteran");
    call(ladder::save_defense, {{"lineup", "12,3"}});
    books();
    const Value main = call(ladder::main);
    EXPECT_EQ(main["defenseLineup"], "12,3");
    // The power shown is compared with one computed from the stored defence, so the test holds no
    // number that would change with the card tables.
    withPlayer([&](Player player) { EXPECT_EQ(main["defenseCombat"], combatOf(data(), defenceOf(player))); });

    const Value detail = call(ladder::detail, {{"memberId", main["ladderList"].column(1).column(3)}});
    EXPECT_FALSE(detail["companyName"].isNull());
    EXPECT_TRUE(detail.has("sign"));
    ASSERT_EQ(detail["lineup"].size(), 5);
    EXPECT_EQ(detail["lineup"].column(1).size(), 3);
    EXPECT_TRUE(data().CardData.find(detail["lineup"].column(1).column(1).toInt()));
}

TEST_F(LadderModule, TheRanksHeldAtTheBoardsHourGoToTheGiftBox) {
    logIn("veteran");
    // Asked for its effect and not its answer: the player has to stand on the board, at 321,
    // before the hour at which ranks are rewarded.
    call(ladder::main);
    // The two steps enclose the board's hour: nothing has come after 11.9 hours, and the reward is
    // there after 12.1. A change to the starting time of the test clock would move the hour out of
    // this gap.
    advance(11.9 * kHour);
    withPlayer([](Player player) { EXPECT_TRUE(player.state<GiftBox>().gifts.empty()); });
    advance(0.2 * kHour);
    withPlayer([](Player player) {
        ASSERT_EQ(player.state<GiftBox>().gifts.size(), 1u);
        // Gifts go by bands of ranks: 321 gets the gift numbered for 301, while the first rank has
        // one of its own, 6001.
        EXPECT_EQ(player.state<GiftBox>().gifts[0].giftBagId, 6000 + 301);
        ASSERT_EQ(player.state<Mailbox>().letters.size(), 1u) << "the results, beside the reward";
        EXPECT_NE(player.state<Mailbox>().letters[0].body.find("第321名"), std::string::npos);
        const Player top(player.world(), player.zoneState<LadderBoard>().memberAt(1));
        EXPECT_EQ(top.state<GiftBox>().gifts.at(0).giftBagId, 6001);
    });
    EXPECT_EQ(call(ladder::main)["getReward"], 1);
    advance(24 * kHour);
    // One more day brings exactly one more gift, so a day's ranks are paid once.
    withPlayer([](Player player) { EXPECT_EQ(player.state<GiftBox>().gifts.size(), 2u); });
}

TEST_F(LadderModule, TheTownChallengesAPlayerWhoStandsAboveOneOfItsOwnNowAndThenAndTheSameWayEveryRun) {
    constexpr int kDays = 6;
    const auto sixDays = [&] {
        logIn("veteran");
        // The player must first win a place above a resident, for otherwise no one in the town
        // would have a reason to challenge him.
        EXPECT_EQ(call(ladder::fight, challengeAbove(call(ladder::main)))["fightResult"], 1);
        // Six days pass in 864 steps of ten minutes.
        for (int step = 0; step < kDays * 24 * 6; ++step)
            advance(600);
        Value revenges = Value::array();
        withPlayer([&](Player player) {
            const std::vector<int> town = townsfolkOf(player.world(), player.account().zone);
            for (const Revenge& revenge : player.state<LadderStanding>().revenges) {
                EXPECT_TRUE(std::ranges::count(town, revenge.memberId) == 1) << revenge.memberId;
                // Copied into plain values because the stored revenges belong to a server that
                // start() replaces further down, and the two runs are compared after that.
                revenges.push(Value(revenge));
            }
        });
        return revenges;
    };
    const Value first = sixDays();
    EXPECT_GE(first.size(), 1);
    // Three a day on average: the dice may well give a few more.
    EXPECT_LE(first.size(), kDays * 3 * 2);
    // Only the challenges that the player lost wait to be avenged.
    const auto lost =
        std::ranges::count_if(first.items(), [](const Value& revenge) { return revenge["challengerWon"].toBool(); });
    // Has to come before start(), while the server of the first run still holds these revenges.
    EXPECT_EQ(call(ladder::main)["revengeNum"], lost);
    start();
    // A new server must give the same challengers in the same order with the same results, so the
    // dice may not depend on anything that differs between runs.
    EXPECT_EQ(sixDays(), first);
}

TEST_F(RankingModule, TheLadderBoardListsTheTopWithTheFirstPlayersDetail) {
    logIn("veteran");
    call(ladder::main);
    const Value board = call(ranking::ladder);
    // The player's own rank is reported although the list ends at 50.
    EXPECT_EQ(board["playerRank"], kTownRanks + 1);
    EXPECT_GT(board["playerCombat"].toInt(), 0);
    const Value rows = Value::parse(board["rankList"].toString());
    ASSERT_EQ(rows.size(), 50);
    EXPECT_EQ(rows.column(1), Value::row(1, 1, "浪里白条", rows.column(1).column(4), rows.column(1).column(5)));
    EXPECT_GT(rows.column(1).column(5).toInt(), rows.column(50).column(5).toInt());
    EXPECT_EQ(board["friendPlayer"].column(1), 1);
    EXPECT_EQ(board["friendPlayer"].column(2), rows.column(1).column(4));
    EXPECT_EQ(board["friendPlayer"].column(3), "金帆商行");
    EXPECT_EQ(board["friendPlayer"].column(5).size(), 5);

    // Rank type 1 asks for a place on the ladder board and type 2, used further down, for one on
    // the encounter board. Type 3 is refused, as are place 0 and numbers sent as text.
    const Value second = call(ranking::detail, {{"id", 2}, {"rank", 2}, {"rankType", 1}})["friendPlayer"];
    EXPECT_EQ(second.column(2), rows.column(2).column(4));
    EXPECT_TRUE(refuses(ranking::detail, {{"id", 0}, {"rank", 0}, {"rankType", 1}}));
    EXPECT_TRUE(refuses(ranking::detail, {{"id", 2}, {"rank", 2}, {"rankType", 3}}));
    EXPECT_TRUE(refuses(ranking::detail, {{"id", "2"}, {"rank", 2}, {"rankType", 1}}));
    EXPECT_TRUE(refuses(ranking::detail, {{"id", 2}, {"rank", 2}, {"rankType", "1"}}));
}

/// The encounter's board as rows of [id, rank, nickName, memberId, wins].
Value encounterRows(const Value& board) {
    // The list is JSON text inside the reply and needs its own parsing.
    return Value::parse(board["rankList"].toString());
}

void setWins(Player player, int wins) {
    // Writes the stored count directly, for residents as well as the player, so no encounters have
    // to be played.
    player.state<Encounters>().wins = wins;
}

TEST_F(RankingModule, TheEncounterBoardRanksByWinsWithTheOlderAccountFirstAmongEqualWins) {
    // The town's acts are emptied so that the wins seeded at the start are the ones counted below.
    start([](Content& content) { content.settings.edit("town").set("acts", Value::object()); });
    logIn("veteran");
    const Value town = call(ranking::shake);
    EXPECT_EQ(town["playerWin"], 0);
    EXPECT_EQ(town["playerRank"], 0) << "not on the board before a win";
    const Value rows = encounterRows(town);
    ASSERT_EQ(rows.size(), 39) << "the town's seeded wins";
    EXPECT_EQ(rows.column(1).column(5), 20);
    EXPECT_EQ(rows.column(39).column(5), 1);
    for (int place = 2; place <= 39; ++place) {
        const Value& above = rows.column(place - 1);
        const Value& row = rows.column(place);
        EXPECT_EQ(row.column(1), place);
        EXPECT_EQ(row.column(2), place);
        EXPECT_GE(above.column(5).toInt(), row.column(5).toInt()) << place;
        // Among equal wins the smaller member id comes first, which stands for the older account.
        if (above.column(5) == row.column(5)) {
            EXPECT_LT(above.column(4).toInt(), row.column(4).toInt()) << "the older account first, at " << place;
        }
    }
    EXPECT_EQ(town["friendPlayer"].column(1), 1);
    EXPECT_EQ(town["friendPlayer"].column(2), rows.column(1).column(4));
    EXPECT_EQ(town["friendPlayer"].column(5).size(), 5) << "a resident answers with his ladder defence";

    // The veteran's account is older than the town's: he goes before those who won as often as he.
    const struct {
        int wins;
        int place;
    } cases[] = {{1, 38}, {19, 2}, {20, 1}, {25, 1}};
    // With 19 wins only the resident with 20 stays above, giving place 2; with 20 the player ties
    // with him and goes first. With 1 win he goes before the two residents who also have 1, so 37
    // stand above him and he is at 38.
    for (const auto& [wins, place] : cases) {
        withPlayer([&](Player player) { setWins(player, wins); });
        const Value board = call(ranking::shake);
        EXPECT_EQ(board["playerWin"], wins);
        EXPECT_EQ(board["playerRank"], place) << wins;
        const Value rows = encounterRows(board);
        EXPECT_EQ(rows.size(), 40);
        EXPECT_EQ(rows.column(place), Value::row(place, place, "海老板", caller->memberId(), wins));
        const Value detail = call(ranking::detail, {{"id", place}, {"rank", place}, {"rankType", 2}})["friendPlayer"];
        EXPECT_EQ(detail.column(2), caller->memberId());
    }
}

TEST_F(RankingModule, TheEncounterBoardListsTheTopFiftyAndCountsThePlaceBeyondThem) {
    start([](Content& content) { content.settings.edit("town").set("acts", Value::object()); });
    logIn("veteran");
    withPlayer([](Player player) {
        // Every resident gets more wins than the player, which fills the 50 rows and puts him
        // behind all 320 of them, at 321.
        for (const int resident : townsfolkOf(player.world(), player.account().zone))
            setWins(Player(player.world(), resident), 5);
        setWins(player, 1);
    });
    const Value board = call(ranking::shake);
    const Value rows = encounterRows(board);
    ASSERT_EQ(rows.size(), 50);
    EXPECT_EQ(rows.column(50).column(5), 5);
    EXPECT_EQ(board["playerRank"], kTownRanks + 1);
    EXPECT_EQ(board["playerWin"], 1);
    EXPECT_EQ(call(ranking::detail, {{"id", 50}, {"rank", 50}, {"rankType", 2}})["friendPlayer"].column(2),
              rows.column(50).column(4));
    // Place 50 can be opened and 51 cannot: details reach as far as the list does, even though
    // ranks are counted beyond it.
    EXPECT_TRUE(refuses(ranking::detail, {{"id", 51}, {"rank", 51}, {"rankType", 2}}));
}

} // namespace
} // namespace qm::server
