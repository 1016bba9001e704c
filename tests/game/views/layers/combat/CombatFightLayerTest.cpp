/*
 * Plays whole campaign battles through the fight screen, from the loading to the result or the way
 * out. A test enters the game with a staged battle, may then change the static data or the
 * server's answers, and opens the screen last, because the battle reads these as it starts. Taps
 * and expected texts go through the play steps, while health, ultimates and the clock are read
 * directly from the battle's objects. Where the outcome itself is tested, a spy takes the place of
 * the task logic and catches the result before its screen is built.
 */
#include "game/views/layers/combat/pve/CombatFightLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/UserConfigManager.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/CombatLogic.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/combat/public/CombatClockNode.h"
#include "game/views/layers/combat/public/CombatPersonLayer.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/task/TaskCombatResultLayer.h"
#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Display.h"
#include "platform/engine/draw/TextureCache.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Sight.h"
#include "tools/drive/StagedBattle.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using drive::StagedBattle;

// Two waves of one rival each. The 75 gold is what the winning test looks for on screen and in the
// player's purse.
const StagedBattle kSkirmish{.stage = {.waves = {{20001}, {20003}}, .exp = 5, .gold = 75, .cardExp = 40}};
/// Rivals who outlast the filling of the energy, and hurt little.
const StagedBattle kLongFight{.stage = {.waves = {{20002, 20009, 20002, 20009, 20002}}, .level = 1, .might = 5}};

/// Stands in for the campaign, and keeps what its result screen would be shown with.
struct ResultSpy : BaseLogic {
    // Using the id of the task logic puts the spy in its place once it is added.
    static constexpr LOGIC kId = LOGIC::TASK;
    std::optional<CampaignBattleResult> shown;

    // The argument must hold exactly a CampaignBattleResult, otherwise the cast throws. Returning
    // null means that no result screen is built.
    BaseLayer* fun_CreateView(const ViewRequest& view) override {
        if (view.is<TaskCombatResultLayer>())
            shown = std::any_cast<CampaignBattleResult>(view.argument);
        return nullptr;
    }
};

class CombatFightLayerTest : public GameTest {
protected:
    // Kept apart from fight() for the tests that must change data or answers between entering the
    // game and opening the battle.
    void enterFor(const StagedBattle& battle) {
        start(battle.setup());
        game->enter();
    }

    void fight(const StagedBattle& battle) {
        enterFor(battle);
        screen = battle.open(*game);
    }

    // The spy is added here, so this has to be called before the battle ends. The returned
    // reference points into the spy and lives no longer than it.
    const CampaignBattleResult& awaitResult(double patience) {
        LogicSystemManager::fun_Instance().add<ResultSpy>();
        const auto& shown = logic<ResultSpy>().shown;
        game->waitFor(
            "the result", [&] { return shown.has_value(); }, patience);
        return *shown;
    }

    // Counts over the whole own side, so it does not matter which card used its ultimate.
    int ultimatesUsed() const {
        int used = 0;
        for (const CombatCard* card : screen->combatMain().intilSelfCards())
            used += card->useSkillCount;
        return used;
    }

    Handle<CombatFightLayer> screen;
};

// While a battle loads, the campaign's screens wait hidden for the way back without the pixels of their pictures.
TEST_F(CombatFightLayerTest, TheScreenKeptThroughABattleLooksAsItDidOnTheWayBack) {
    // The map and the panels, without the heads-up bar, which counts what the battle brought, or the wheel's bobbing
    // arrow.
    const auto stillParts = [] {
        constexpr int kBarHeight = 80;
        constexpr int kWheelLeft = 860;
        Engine& engine = Engine::fun_Instance();
        // The capture takes what was drawn last, so a fresh frame is drawn first.
        engine.draw();
        const Image shot = engine.display().capture();
        std::vector<Color> pixels;
        for (int y = kBarHeight; y < shot.height; ++y) {
            for (int x = 0; x < kWheelLeft; ++x)
                pixels.push_back(shot.at(x, y));
        }
        return pixels;
    };
    enterAs("veteran", {{"mainWins", 40}, {"level", 60}});
    for (const char* step : {"tap picture main_ui/adventure_n.png", "drag text 工厂迷局 by 0 200", "tap text 老街风云",
                             "expect screen TaskMainSection", "wait 2"})
        play(step);
    const std::vector<Color> before = stillParts();
    // Holding the texture keeps the same object at hand through the battle. Its size can then show
    // that the pixels were given up and later loaded again.
    const std::shared_ptr<Texture> map = TextureCache::fun_Instance().get("task_ui/res/map/1_1.jpg");

    for (const char* step : {"tap picture task_ui/res/click_n.png", "tap text 陆远", "tap text 江澜"})
        play(step);
    // As a window would have shown it, last before the battle.
    Engine::fun_Instance().draw();
    for (const char* step : {"tap picture go_t.png", "expect screen CombatFight"})
        play(step);
    EXPECT_EQ(map->bytes(), 0u);
    for (const char* step : {"tap picture auto_n.png", "within 240 expect screen TaskCombatResult", "wait 2",
                             "tap picture combat_ui/combat_again.png", "tap picture top_ui/backtomain_n.png",
                             "expect screen TaskMainSection", "wait 2"})
        play(step);
    // The pixels must match exactly, without tolerance, which is why the moving parts of the
    // screen are cut away above.
    EXPECT_TRUE(stillParts() == before);
    EXPECT_GT(map->bytes(), 0u);
    game->compareBooks();
}

TEST_F(CombatFightLayerTest, AWinPaysWhatWasPickedUp) {
    fight(kSkirmish);
    const Amount gold = userInfo().gold;
    // The auto button is missing with the default star of the staged battle. The test of auto
    // combat sets star to 3 and finds it.
    play("expect no picture combat_ui/auto_n.png");
    play("expect picture combat_ui/go_n.png");
    play("wait 3");
    play("expect picture combat_ui/level_over.png");
    play("tap picture common/ef_light.png"); // The glow of a pickup, which is still in flight when all are collected.
    play("tap picture combat_ui/go_n.png");
    const CampaignBattleResult& won = awaitResult(40);
    EXPECT_EQ(std::tuple(won.combatRewardInfo.result, won.combatRewardInfo.star), std::tuple(BattleOutcome::Won, 3));
    EXPECT_EQ(won.combatRewardInfo.cardGains.size(), 5u);
    play("expect text 75");
    EXPECT_EQ(userInfo().gold, gold + 75);
    game->compareBooks();
}

TEST_F(CombatFightLayerTest, ALossAndATimeOutReachTheResultWithoutARequest) {
    // One own card meets rivals of 1e9 health, whom it cannot beat in time. Their attack alone
    // decides the end: 1e5 fells the card, and 1 lets the countdown run out. Each call enters a
    // new game, so the second outcome owes nothing to the first.
    const auto outcomeAgainst = [&](double attack) {
        StagedBattle alone = kSkirmish;
        alone.positions = "2";
        enterFor(alone);
        const Value wave = Value::row(CombatPVECardEntity{.cardId = 20001, .hp = 1e9, .adAtk = attack}.toRow());
        // Both waves are replaced, as rows of the wave's number and its fighters. The step must
        // come before the battle is opened, as it changes the answer to that request.
        play("alter combat.ready_back npcCardList=" + Value::row(Value::row(1, wave), Value::row(2, wave)).dump());
        screen = alone.open(*game);
        const BattleOutcome outcome = awaitResult(200).combatRewardInfo.result;
        EXPECT_THAT(game->log(), testing::Not(testing::Contains(testing::HasSubstr("combat.result"))));
        return outcome;
    };
    EXPECT_EQ(outcomeAgainst(1e5), BattleOutcome::Lost);
    EXPECT_EQ(outcomeAgainst(1), BattleOutcome::TimeOut);
    play("expect text 00:00");
}

TEST_F(CombatFightLayerTest, AnUltimateStopsTheBattleAndLeavingDuringItRestoresTime) {
    fight(kLongFight);
    play("within 60 tap picture combat_ui/skill/26.png");
    EXPECT_EQ(ultimatesUsed(), 1);
    game->waitFor("the slow motion", [] { return Clock::fun_Instance().timeScale() < 1; });
    play("tap picture battlebtn_n.png");
    // Five seconds pass behind the question about leaving, and time is still slowed. The battle is
    // therefore left in the middle of the ultimate, not after it.
    play("wait 5");
    EXPECT_LT(Clock::fun_Instance().timeScale(), 1);
    play("tap text 退出战斗");
    play("expect screen Main");
    // The clock is shared by the whole game, so a scale or a pause left behind would also slow or
    // stop the screens that follow.
    EXPECT_EQ(Clock::fun_Instance().timeScale(), 1);
    EXPECT_FALSE(Clock::fun_Instance().isPaused());
    play("wait 10");
    game->compareBooks();
}

TEST_F(CombatFightLayerTest, AutoCombatIsRememberedAndPlaysUltimates) {
    StagedBattle battle = kLongFight;
    battle.star = 3;
    fight(battle);
    play("tap picture combat_ui/auto_n.png");
    // No skill picture is tapped here, so an ultimate that is counted was started by the auto
    // combat.
    game->waitFor(
        "an ultimate", [&] { return ultimatesUsed() > 0; }, 60);
    EXPECT_TRUE(UserConfigManager::fun_Instance().Data.autoCombat);
}

TEST_F(CombatFightLayerTest, TheStoryHoldsTheLastWaveAndIsToldOnce) {
    enterFor(kLongFight);
    auto& lines = NativeDbManager::fun_Instance().data.DramaData;
    // The third number orders the lines within the section, and the one before the text picks the
    // speaker's side. The rows must be in place before the battle opens.
    lines.put({900001, StagedBattle::kSectionId, 1, 20011, "金牙彪", 2, "站住"});
    lines.put({900002, StagedBattle::kSectionId, 2, 404, "路人", 1, "快跑"});
    lines.put({900003, StagedBattle::kSectionId, 3, 0, "", 1, "让开"});
    screen = kLongFight.open(*game);
    play("tap text 站住");
    play("expect text 快跑");
    // Here nothing is tapped: the second line gives way to the third by itself.
    play("within 9 expect text 让开");
    // The countdown still reads 02:58 after three lines and goes on to 02:55 once the story is
    // skipped, so the story takes no fighting time.
    play("expect text 02:58");
    play("tap picture skip_n.png");
    play("expect text 02:55");
    // Asked again for the same section, the data yields no lines, because the story has been told.
    EXPECT_THAT(PVECombatMainInfo::calcDramaData(staticData().SectionData.at(StagedBattle::kSectionId)),
                testing::IsEmpty());
}

// On a wide window the speaker stands at the window's edge, on the side that the line gives, and the skip button in
// the window's corner, not inside the margins.
TEST_F(CombatFightLayerTest, TheStorysSpeakersAndSkipStandAtTheEdgesOfAWideWindow) {
    // The window's size has to be known when the game starts, so the setup is changed here and
    // enterFor() is not used.
    drive::PlaythroughSetup wide = kLongFight.setup();
    wide.window = {1136, 640};
    start(wide);
    game->enter();
    auto& lines = NativeDbManager::fun_Instance().data.DramaData;
    lines.put({900001, StagedBattle::kSectionId, 1, 20011, "金牙彪", 2, "站住"});
    lines.put({900002, StagedBattle::kSectionId, 2, 0, "", 1, "让开"});
    screen = kLongFight.open(*game);
    // Looks at the screen anew on each call, since the speaker changes between the lines. It
    // throws when no portrait is shown, which fails the test with a clear message.
    const auto portrait = [] {
        for (const drive::Spot& spot : drive::spotsInSight()) {
            if (spot.name.starts_with("cards/player/"))
                return spot;
        }
        throw std::runtime_error("no portrait in sight");
    };
    // Portraits are placed in design coordinates, where the window reaches from -margin to the
    // design width plus margin. The skip button's aim is given in window coordinates instead, so
    // it is compared with 1136 - 80 = 1056.
    const double margin = (1136 - kDesignSize.width) / 2;
    play("expect text 站住");
    EXPECT_NEAR(portrait().place.x + portrait().size.width / 2, kDesignSize.width + margin, 1);
    EXPECT_NEAR(game->aimAt(drive::Target::picture("skip_n.png")).x, 1136 - 80, 1);
    play("tap text 站住");
    play("expect text 让开");
    EXPECT_NEAR(portrait().place.x - portrait().size.width / 2, -margin, 1);
}

TEST_F(CombatFightLayerTest, TheTutorialsBattleStopsAtFullEnergyAndARefusedResultLeavesAWayOut) {
    enterFor(kLongFight);
    // The tutorial's step is set before the battle opens, and with it the leave button is missing.
    tutorial().indexId = TutorialStep::Ultimate;
    play("refuse combat.result");
    screen = kLongFight.open(*game);
    play("expect no picture battlebtn_n.png");
    play("within 60 expect picture combat_ui/skill/26.png");
    // The health of the last rival is the probe: if it is unchanged after 30 seconds, the battle
    // really stands still until the ultimate is tapped.
    const double blood = screen->combatMain().intilRivalCards().back()->blood;
    play("wait 30");
    EXPECT_EQ(screen->combatMain().intilRivalCards().back()->blood, blood);
    play("tap picture combat_ui/skill/26.png");
    // With this step the leave button is there again, and after the refused result it is the way
    // back to the main screen.
    tutorial().indexId = TutorialStep::BattleResult;
    play("within 180 expect text 服务器拒绝了这次请求");
    play("tap picture battlebtn_n.png");
    play("tap text 退出战斗");
    play("expect screen Main");
}

TEST_F(CombatFightLayerTest, AStartThatIsRefusedOrMalformedClosesTheLoadingScreen) {
    enterFor(kSkirmish);
    // Sends the start request directly with the loading screen already open. The message is
    // awaited first, so that the answer has come before the dialog is checked.
    const auto fails = [&](std::string_view fault, std::string_view message) {
        play(fault);
        dialogContainer().fun_ShowLoading();
        logic<TaskLogic>().fun_CombatReadySend(CombatReadyRequest{StagedBattle::kSectionId, 0, "1"});
        play(message);
        EXPECT_FALSE(dialogContainer().curLayer);
    };
    fails("refuse combat.ready", "expect text 服务器拒绝了这次请求");
    // Tolerated from here on, as the malformed answer reports a problem and the plain refusal
    // before it should not.
    game->tolerateProblems();
    // The row ends after two fields, so reading stops at position 3, and the player sees a message
    // in place of a battle.
    fails("alter combat.ready_back playerCardList=[[1,2]]", "expect text 战斗数据有误");
    EXPECT_THAT(game->toleratedProblems(), testing::ElementsAre(testing::HasSubstr("no number at position 3")));
}

TEST_F(CombatFightLayerTest, HelpersAreAskedForUntilSomeHaveCome) {
    enterFor(kSkirmish);
    const auto ask = [&] {
        BaseLogic::fun_Request(NetModule::combat::helper);
        game->waitForInput();
        return taskMainInfo().HelperCards.size();
    };
    // The first answer is empty, so the next request still brings helpers. After that the list is
    // kept: the changed name outlasts a third request.
    play("alter combat.helper_back helper=[]");
    EXPECT_EQ(ask(), 0u);
    ASSERT_GT(ask(), 0u);
    taskMainInfo().HelperCards.front().name = "kept";
    ask();
    EXPECT_EQ(taskMainInfo().HelperCards.front().name, "kept");
}

TEST_F(CombatFightLayerTest, MissingFilesNeitherHangThePreloadNorLoseTheBattle) {
    enterFor(kSkirmish);
    game->tolerateProblems();
    StaticData& data = NativeDbManager::fun_Instance().data;
    // No such figure exists, and the effects below get a missing name too. The first wave must
    // fall all the same, or the go button would not appear.
    data.CardData.update([](CardRow& card) { card.image = 404404; });
    data.EffectData.update([](EffectRow& effect) { effect.txName = "absent"; });
    screen = kSkirmish.open(*game);
    play("expect picture combat_ui/go_n.png");
    play("wait 0.5");
    EXPECT_TRUE(screen->personLayer()->living(FighterSide::Rival).empty());
}

TEST_F(CombatFightLayerTest, TheCountdownFollowsTheWallClockAndEndsOnce) {
    fight(kLongFight);
    // A second countdown of 70 seconds, apart from the battle's own. After a skip of 5 it reads 65
    // seconds, which is 01:05.
    auto& clock = screen->add<CombatClockNode>(70);
    int ended = 0;
    clock.startTimer([&] { ++ended; });
    play("skip 5");
    play("within 0.1 expect text 01:05");
    // Jumps far past the end. The text stops at 00:00, and the callback must not run again in the
    // two seconds after.
    play("skip 100");
    play("wait 2");
    play("expect text 00:00");
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace qm
