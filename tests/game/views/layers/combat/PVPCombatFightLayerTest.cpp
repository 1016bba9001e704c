/*
 * Plays recorded fights on the PVP screen and follows them to the result panel and the screen
 * behind it. Some fights are simulated here by the combat rules and turned into the reply a server
 * would send; others are tiny logs written by hand to force one ending. A reply is first read,
 * then booked where the test is about rewards, and only then handed to fun_ShowReplay. Scripted
 * play() steps drive the screen, while the wiretap counts or alters the messages of an encounter's
 * settle.
 */
#include "game/views/layers/combat/pvp/PVPCombatFightLayer.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/PVPCombatLogic.h"
#include "platform/zq/WireMessage.h"
#include "rules/combat/CombatCardHelp.h"
#include "rules/combat/CombatMain.h"
#include "server/ledger/Stage.h"
#include "tests/support/GameTest.h"
#include "tests/support/RandomBattle.h"

#include <ranges>

namespace qm {
namespace {

/// Replays of fights between the veteran's heroes, simulated as the server does it.
class Replay : public GameTest {
protected:
    Replay() { enterAs("veteran"); }

    // Writes a lineup as the log's fighter rows, last fighter first. The columns stand in a fixed
    // order: id, card, health, energy, then the two coordinates.
    static Value rowsOf(const std::vector<CombatCommonCardEntity>& side) {
        Value rows = Value::array();
        for (const CombatCommonCardEntity& fighter : side | std::views::reverse)
            rows.push(
                Value::row(fighter.id, fighter.cardId, fighter.blood, fighter.energy, fighter.posX, fighter.posY));
        return rows;
    }

    /// The veteran's first five cards against the next five, scaled so that the fight goes as wanted.
    Value fight(bool playerWins) {
        const StaticData& db = staticData();
        const std::vector<const CardInfo*>& cards = cardMainInfo().CardInfosIndex;
        CombatLineup own;
        CombatLineup rivals;
        // Needs more than five cards in the player's index, or the rivals stay empty; with fewer
        // than ten they are merely a smaller side.
        for (std::size_t k = 0; k < 10 && k < cards.size(); ++k) {
            CombatPVECardEntity fighter = server::fighterOf(db, *cards[k]);
            // True for the side that is to lose. With playerWins set, cards 0 to 4 give true !=
            // true and keep their strength, while cards 5 to 9 give false != true and are cut to a
            // tenth of their health and a third of their attack.
            if ((k < 5) != playerWins) {
                fighter.hp /= 10;
                fighter.adAtk /= 3;
            }
            (k < 5 ? own : rivals).push_back(fighter);
            // Only the player's cards get a row, each with 40 more experience than it has now. The
            // rows gather in the fixture, so fight() has to run before replay(), which sends them
            // along.
            if (k < 5)
                combatCards.push(Value::row(cards[k]->id, cards[k]->exp + 40, cards[k]->level, cards[k]->cardCombat));
        }
        CombatCardHelp cardHelp;
        SteppedCombatTimer timer;
        CombatMain battle({db, seededDice(7), cardHelp, timer});
        const CombatMain::Fighters fighters = battle.initData(own, rivals, 1);
        // The fixed seed of 7 keeps the fight the same on each run. The check below catches a
        // change in the rules or tables that would turn the result round despite the weakening.
        const int ret = battle.startPVP() == WaveResult::RivalsWipedOut ? 1 : 0;
        EXPECT_EQ(ret == 1, playerWins);
        return Value{{"actionTag", 1},
                     {"self", rowsOf(fighters.self)},
                     {"rival", rowsOf(fighters.rival)},
                     {"fight", Value::verbatim(battle.getFightLog())},
                     {"ret", ret}};
    }

    // Reads and books the reply, then opens its replay; the result says whether it could be
    // opened. The outcome reaches the screen twice, as fightResult in the reply and as the ret
    // taken from the simulated data, so callers must pass a fightResult that agrees with the
    // fight.
    bool replay(const Value& data, int fightResult, std::string returnType = "Main") {
        PvpFightReply reply =
            PvpFightReply::read({{"fightResult", fightResult}, {"data", data.dump()}, {"combatCards", combatCards}});
        // As the handler does when the fight arrives.
        bookPvpFight(PvpKind::Ladder, reply);
        return logic<PVPCombatLogic>().fun_ShowReplay({.kind = PvpKind::Ladder,
                                                       .reply = reply,
                                                       .returnType = std::move(returnType),
                                                       .rivalPic = 102,
                                                       .rivalName = "海鸥",
                                                       .result = data["ret"].toInt()});
    }

    Value combatCards = Value::array();
};

TEST_F(Replay, AWonLadderFightEndsWithTheExpOfTheCardsAndLeadsBack) {
    const Value won = fight(true);
    // Taken before replay(), because the booking there already raises it: the check after the
    // fight expects exactly the 40 that fight() wrote into the row.
    const Amount exp = cardMainInfo().CardInfosIndex.front()->exp;
    ASSERT_TRUE(replay(won, 1));
    play("expect screen PVPCombatFight");
    play("expect text 01:30");
    play("wait 2.5");
    play("shot replay-start");
    play("wait 4");
    play("shot replay-fight");
    // The time allowed is longer than the 90 seconds on the countdown, so a fight that runs to its
    // end still passes.
    play("within 100 expect widget PVPCombatResultLayer");
    play("wait 2");
    play("shot replay-won");
    EXPECT_EQ(cardMainInfo().CardInfosIndex.front()->exp, exp + 40);
    play("tap picture combat_ui/next_section.png");
    play("expect screen Main");
}

TEST_F(Replay, ALostFightOffersTheWaysToGrowStronger) {
    ASSERT_TRUE(replay(fight(false), 0, "TaskMainChapter"));
    play("within 100 expect picture combat_ui/faile_t.png");
    play("wait 1");
    play("shot replay-lost");
    play("tap picture combat_ui/fighthero_btn.png");
    play("expect screen TrainSystem");
}

TEST_F(Replay, AnEncounterIsSettledOnceWhenTheLogAndTheTimeRunOutTogetherAndShowsItsResultAlsoWhenRefused) {
    // The tap already in place is kept and called first for each message, so counting the settles
    // takes nothing away from it.
    const auto heard = game->wiretap().request;
    int settles = 0;
    bool refused = false;
    game->wiretap().request = [&](zq::WireMessage& message) {
        heard(message);
        settles += message.action == "shake.result_settle" ? 1 : 0;
    };
    // The flag is captured by reference: the same tap lets the answer through in the first round
    // and swaps it for an error with code 101 in the second.
    game->wiretap().reply = [&](zq::WireMessage& message) {
        if (refused && message.action == "shake.result_settle_back")
            message.data = Value{{"code", 101}, {"description", "结算失败"}}.dump();
    };
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse);
        refused = refuse;
        settles = 0;
        // The log ends a moment before the countdown, so that both ends fall due.
        const Value data{{"self", Value::row(Value::row(1, 10003, 900, 0, 3, 1))},
                         {"rival", Value::row(Value::row(2, 10103, 900, 0, 18, 1))},
                         {"fight", Value::row(Value::row(0, Value::array()), Value::row(885, Value::array()))},
                         {"ret", 1}};
        // Nothing is booked in this test, so the +50 expected below can only come from the reply
        // itself, even when the settle is refused.
        PvpFightReply reply = PvpFightReply::read({{"fightResult", 1}, {"data", data.dump()}, {"exp", 50}});
        ASSERT_TRUE(logic<PVPCombatLogic>().fun_ShowReplay({.kind = PvpKind::Encounter,
                                                            .reply = reply,
                                                            .returnType = "Main",
                                                            .rivalPic = 102,
                                                            .rivalName = "海鸥",
                                                            .result = 1}));
        play("within 120 expect text 00:00");
        play("within 20 expect widget PVPCombatResultLayer");
        if (refused)
            play("expect text 结算失败");
        play("within 60 expect text +50");
        // Leaves time for a second settle to go out, which the count would then show; the count
        // starts at zero in each round.
        play("wait 3");
        EXPECT_EQ(settles, 1);
        play("tap picture top_ui/backtomain_n.png");
        play("expect screen Main");
    }
}

TEST_F(Replay, AWonEncounterShowsWhatItsHandlerBookedOnceSettledAndShowsTheLevelUp) {
    // The settle is answered here.
    game->wiretap().reply = [heard = game->wiretap().reply](zq::WireMessage& message) {
        // Empties the answer before the former tap sees it, so the settle brings no rewards of its
        // own and whatever is shown must come from the reply.
        if (message.action == "shake.result_settle_back")
            message.data = "{}";
        heard(message);
    };
    const int level = userInfo().level;
    const Amount gold = userInfo().gold;
    const Value data{{"self", Value::row(Value::row(1, 10003, 900, 0, 3, 1))},
                     {"rival", Value::row(Value::row(2, 10103, 900, 0, 18, 1))},
                     {"fight", Value::row(Value::row(0, Value::array()), Value::row(10, Value::array()))},
                     {"ret", 1}};
    PvpFightReply reply = PvpFightReply::read({{"fightResult", 1},
                                               {"data", data.dump()},
                                               {"exp", 2000},
                                               {"gold", 500},
                                               {"retFragments", Value::row(Value::row(901, 10003, 7))}});
    // As the handler does when the push arrives.
    bookPvpFight(PvpKind::Encounter, reply);
    // The gold is added at the booking, before any replay. The same sum is checked again after the
    // result panel, so a second booking by the settle would be noticed.
    EXPECT_EQ(userInfo().gold, gold + 500);
    ASSERT_TRUE(logic<PVPCombatLogic>().fun_ShowReplay({.kind = PvpKind::Encounter,
                                                        .reply = reply,
                                                        .returnType = "Main",
                                                        .rivalPic = 102,
                                                        .rivalName = "海鸥",
                                                        .result = 1,
                                                        .side = 1}));
    // The player's fighter is the log's rival, and stands on the left of the mirrored field.
    play("wait 1.5");
    play("shot encounter-mirrored");
    play("within 30 expect text +2000");
    play("expect text +500");
    play("wait 2");
    play("shot encounter-won");
    // The 2000 experience of the reply must be enough for at least one level, as the level-up
    // panel below depends on it.
    EXPECT_GT(userInfo().level, level);
    EXPECT_EQ(userInfo().gold, gold + 500);
    play("tap 480 120");
    play("expect widget TaskResultLevelupLayer");
    play("wait 2");
    play("shot encounter-levelup");
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen Main");
}

TEST_F(Replay, AFightThatCannotBeReadIsNotReplayed) {
    // The first text is no JSON, the second lacks the fight, and the third has all three parts and
    // still counts as broken.
    for (const std::string data : {"not json", R"({"self": [], "rival": []})", R"({"self": [[1, 999, 10, 0, 1, 1]],
                                   "rival": [], "fight": []})"}) {
        SCOPED_TRACE(data);
        const PvpFightReply reply = PvpFightReply::read({{"fightResult", 1}, {"data", data}});
        EXPECT_TRUE(reply.isBroken());
        EXPECT_FALSE(logic<PVPCombatLogic>().fun_ShowReplay({.reply = reply}));
        play("expect text 战斗数据有误，无法播放");
    }
    // A reply without any data is not a broken one: only data that is there and cannot be read
    // counts as such.
    EXPECT_FALSE(PvpFightReply::read({{"fightResult", 2}}).isBroken());
    play("expect screen Main");
}

} // namespace
} // namespace qm
