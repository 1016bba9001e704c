#include "frame/base/BaseLayer.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/LayerCacheManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/data/UserInfo.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/container/TouchEffectLayer.h"
#include "game/views/layers/main/MainUILayer.h"
#include "game/views/layers/task/TaskMainSectionUILayer.h"
#include "platform/engine/animation/Particles.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/zq/LanguageProperties.h"
#include "tests/support/FrameTest.h"
#include "tests/support/Nodes.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A screen whose steps take as long, or fail, as the test says.
template <const ScreenTraits& traits>
struct Probe : BaseLayer {
    static constexpr ScreenTraits kScreen = traits;

    // Each tap that reaches the screen is counted, which is how the tests tell a locked screen
    // from one that takes input.
    Probe() : BaseLayer(kScreen) {
        returnTo("Main");
        listenTouches({.ended = [this](const Touch&) { ++taps; }});
    }
    void fun_Inited() override { ++inits; }
    bool fun_CanExit() override { return canExit; }
    // The enter step lasts 0.2 seconds, so a test has to wait at least that long before it expects
    // taps to arrive.
    void fun_enter(int) override { broken ? throw std::runtime_error("enter") : fun_onEnterAction(0.2); }
    // A broken screen throws before it reaches stayIfAsked, so that call can't keep it. The Home
    // probe replaces the tag it is given by kTagStay and so asks to stay whatever comes next; the
    // others pass on the tag they got.
    void fun_exit(int tag) override {
        if (broken)
            throw std::runtime_error("exit");
        stayIfAsked(traits.id == "MAIN" ? kTagStay : tag);
        slowExit ? fun_onExitAction(0.1) : fun_onExitActionWith();
    }

    int taps = 0;
    int inits = 0;
    bool canExit = true;
    bool slowExit = false;
    bool broken = false;
};

// The probes take these by reference as template arguments, which needs objects of static storage,
// so they can't be locals of a test. Section carries kTagStay: the Chapter outlives a switch to
// it, but not one to Home.
constexpr ScreenTraits kHome{.id = "MAIN", .cached = true};
constexpr ScreenTraits kChapter{.id = "Chapter", .cached = true, .initsOnce = true};
constexpr ScreenTraits kSection{.id = "Section", .tag = kTagStay};
constexpr ScreenTraits kFight{.id = "Fight"};
using Home = Probe<kHome>;
using Chapter = Probe<kChapter>;
using Section = Probe<kSection>;

// Picks the probe by the type of view requested. Whatever is not the main, fight or section view
// becomes a Chapter, so a named screen such as the ladder opens as one too.
struct ProbeLogic : BaseLogic {
    BaseLayer* fun_CreateView(const ViewRequest& view) override {
        if (view.is<MainUILayer>())
            return notifierCreate<Home>(view.parent);
        if (view.is<CombatFightLayer>())
            return notifierCreate<Probe<kFight>>(view.parent);
        if (view.is<TaskMainSectionUILayer>())
            return notifierCreate<Section>(view.parent);
        return notifierCreate<Chapter>(view.parent);
    }
};

class ScreenSwitchTest : public FrameTest {
protected:
    ScreenSwitchTest() : FrameTest(1136, 640) {
        // The logics must be in place before the scene starts, as its first screen is already
        // expected to be a Home probe.
        for (const LOGIC id : {LOGIC::MAIN, LOGIC::TASK, LOGIC::COMBAT, LOGIC::LADDER, LOGIC::RANKING})
            LogicSystemManager::fun_Instance().fun_Add(id, std::make_unique<ProbeLogic>());
        gameManager().startGameScene();
    }

    // Creates the screen and waits 0.5 seconds, longer than the slowest exit and the enter step
    // together (0.1 + 0.2). The handle is empty if the switch was refused.
    template <class Screen>
    Handle<Screen> open() {
        Handle screen = notifierCreate<Screen>(rootContainer());
        wait(0.5);
        return screen;
    }
    template <class Screen>
    static Screen& current() {
        // The cast to a reference throws if another type of screen is current, so each use also
        // checks the type.
        return dynamic_cast<Screen&>(*gameManager().CurrentLayer);
    }
    template <class Screen>
    bool takesTaps() {
        const int before = current<Screen>().taps;
        tap({500, 300});
        return current<Screen>().taps > before;
    }
};

TEST_F(ScreenSwitchTest, InputIsLockedUntilTheEnterStepEnds) {
    // 88 is half of what the 1136 wide window has beyond a width of 960: (1136 - 960) / 2.
    const Handle home = current<Home>();
    EXPECT_EQ(home->toWorld({}), Vec2(88, 0));
    // The odd capitals show that names are matched without regard to case.
    const BaseLayer* shown = rootContainer().fun_Show("tAsKmAiNcHaPtEr");
    EXPECT_EQ(shown, &current<Chapter>());
    EXPECT_FALSE(home->isVisible());
    EXPECT_FALSE(takesTaps<Chapter>());
    wait(0.2);
    EXPECT_TRUE(takesTaps<Chapter>());

    // Goes back to "Main", the name that the probe's constructor gave to returnTo.
    current<Chapter>().returnFunction();
    EXPECT_TRUE(home->isCurrent() && home->isVisible());
}

TEST_F(ScreenSwitchTest, ATouchSparksUnderTheFingerAndEveryFourthMoveDoesAgainUntilTheGameStops) {
    const auto sparks = [] {
        std::vector<double> xs;
        for (const Particles* burst : nodesOf<Particles>(*layerContainer().mTouchEffectLayer))
            xs.push_back(burst->position().x);
        return xs;
    };
    // The window is 88 points wider on each side than the design area.
    const auto stroke = [this](double y, int moves) {
        // Window x 188 less the margin of 88 is 100 in the layer, where the first spark is
        // expected.
        engine.touches().begin(0, {188, y});
        for (int move = 1; move <= moves; ++move) {
            step();
            engine.touches().move(0, {188 + 10.0 * move, y});
        }
        step();
        engine.touches().end(0, {188 + 10.0 * moves, y});
        step();
    };
    // Sparks come at the touch itself (100), at move 4 (140) and at move 8 (180). Moves 9 and 10
    // are left over, so in the next stroke the second move is the fourth and sparks at 120.
    stroke(100, 10);
    EXPECT_THAT(sparks(), ElementsAre(100, 140, 180));
    // Gives the old bursts time to vanish, since the next check lists every burst in the layer.
    wait(1);
    stroke(200, 3);
    EXPECT_THAT(sparks(), ElementsAre(100, 120)) << "the moves are counted on from the touch before";

    wait(1);
    NetHandleManager::fun_Instance().appStop = true;
    tap({588, 300});
    EXPECT_THAT(sparks(), testing::IsEmpty());
    ASSERT_TRUE(shows(zq::text("sys.time.out")));
    tapText(zq::text("login.reset"));
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(shows(zq::text("sys.time.out")));
}

TEST_F(ScreenSwitchTest, AScreenThatIsAskedToStayComesBackFromTheCache) {
    const auto chapter = open<Chapter>();
    chapter->fun_execInited();
    const auto section = open<Section>();
    EXPECT_FALSE(chapter->isVisible());

    // The same object comes back, while the Section, which is not cached, is gone once left. The
    // second fun_execInited must not raise the count, because of initsOnce.
    EXPECT_EQ(open<Chapter>(), chapter);
    EXPECT_FALSE(section);
    chapter->fun_execInited();
    EXPECT_EQ(chapter->inits, 1);

    open<Home>();
    EXPECT_FALSE(chapter);
    EXPECT_FALSE(LayerCacheManager::fun_Instance().fun_verify("Chapter"));
}

TEST_F(ScreenSwitchTest, AHiddenScreenDroppedFromTheCacheGivesWayToItsSuccessor) {
    const auto chapter = open<Chapter>();
    open<Section>();
    // The hidden Chapter loses its cache entry while its handle is still held; opening the type
    // again must build a new one and destroy the old.
    LayerCacheManager::fun_Instance().fun_remove("Chapter");
    EXPECT_TRUE(open<Chapter>());
    EXPECT_FALSE(chapter);
}

TEST_F(ScreenSwitchTest, ASecondSwitchIsRefusedAndLeavesNothingBehind) {
    open<Chapter>()->slowExit = true;
    const Handle section = notifierCreate<Section>(rootContainer());
    const auto screens = rootContainer().childCount();
    // The exit takes 0.1 seconds and the enter step 0.2, so the attempts fall at 0 and at 0.15,
    // one in each step.
    for (const double pause : {0.0, 0.15}) { // during the exit step, then during the enter step
        wait(pause);
        EXPECT_FALSE(notifierCreate<Home>(rootContainer()));
        EXPECT_FALSE(notifierCreate<Chapter>(rootContainer()));
        EXPECT_FALSE(fightContainer().enter("CombatFight"));
        EXPECT_TRUE(rootContainer().isVisible());
    }
    wait(0.3);
    EXPECT_TRUE(section->isCurrent() && takesTaps<Section>());
    // The count was taken after the switch began, so a refused screen left in either container
    // would raise it.
    EXPECT_EQ(rootContainer().childCount() + fightContainer().childCount(), screens);
    EXPECT_TRUE(LayerCacheManager::fun_Instance().fun_verify("Chapter"));

    // A refusal by the current screen itself must also leave input unlocked.
    section->canExit = false;
    EXPECT_FALSE(open<Home>());
    EXPECT_TRUE(takesTaps<Section>());
}

TEST_F(ScreenSwitchTest, AStepThatThrowsDoesNotKeepTheLock) {
    // Cleared by hand because the throwing exit never gets to stayIfAsked. The same Home has to
    // survive, still broken, so that its enter step throws as well: one problem for the exit and
    // one for the enter.
    current<Home>().mIsRemove = false;
    current<Home>().broken = true;
    open<Chapter>();
    EXPECT_TRUE(takesTaps<Chapter>());
    open<Home>();
    EXPECT_TRUE(takesTaps<Home>());
    EXPECT_EQ(takeProblems().size(), 2u);
}

TEST_F(ScreenSwitchTest, AFightTakesThePlaceOfTheRootContainerUntilItIsLeft) {
    EXPECT_FALSE(rootContainer().fun_Show("CombatFight"));
    ASSERT_TRUE(fightContainer().enter("CombatFight"));
    // Called while the fight's enter step still runs, so it is refused; the same call succeeds
    // after the wait.
    fightContainer().leave("Main");
    EXPECT_TRUE(fightContainer().isVisible() && !rootContainer().isVisible()) << "its enter step was not over";
    wait(0.3);
    fightContainer().leave("Main");
    EXPECT_TRUE(current<Home>().isShown() && !fightContainer().isVisible());
}

TEST_F(ScreenSwitchTest, TheTexturesOfAScreenThatWasLeftArePurgedOnlyOverTheBudget) {
    const auto picture = [this](const char* name, int side) {
        Image(side, side).savePng(state / "appassets/res" / name);
        return name;
    };
    const auto cached = [] { return TextureCache::fun_Instance().describe(); };
    current<Home>().add<Sprite>(picture("home.png", 10));
    open<Section>()->add<Sprite>(picture("sign.png", 10));
    open<Home>();
    EXPECT_THAT(cached(), HasSubstr("sign.png")) << "below the budget, kept for the way back";

    // 3700 x 3700 is 13.69 million pixels. Going over the budget also drops the small picture of
    // the earlier Section, but not the one that the living Home still uses.
    open<Section>()->add<Sprite>(picture("mural.png", 3700)); // over the budget by itself
    open<Home>();
    EXPECT_THAT(cached(), AllOf(Not(HasSubstr("mural.png")), Not(HasSubstr("sign.png")), HasSubstr("home.png")));
}

TEST_F(ScreenSwitchTest, LockedAndUnknownNamesOpenNothing) {
    NativeDbManager::fun_Instance().data.SystemOpenData.put({.sysId = 2, .level = 10, .name = "天梯"});
    userInfo().level = 9;
    // An empty name, an unknown one, a system for which the fixture registers no logic, and one
    // that needs level 10 while the player has 9.
    for (const char* name : {"", "Nowhere", "Bag", "Ladder"})
        EXPECT_FALSE(rootContainer().fun_Show(name)) << name;
    EXPECT_TRUE(shows("10" + zq::text("sys.open.open") + "天梯"));
    rootContainer().fun_Show("Ranking");
    EXPECT_TRUE(shows("玩家等级达到10级时开启天梯排行榜"));
    EXPECT_TRUE(takesTaps<Home>());

    // The required level itself is enough.
    userInfo().level = 10;
    EXPECT_TRUE(rootContainer().fun_Show("Ladder"));
}

TEST_F(ScreenSwitchTest, ASecondGameSceneStartsAfreshEvenInTheMiddleOfASwitch) {
    const Handle oldHome = current<Home>();
    // No wait follows, so the Chapter's 0.2 second enter step is still running when the scene is
    // started again. The new Home must take taps at once, with no lock carried over.
    rootContainer().fun_Show("TaskMainChapter");
    gameManager().startGameScene();
    EXPECT_FALSE(oldHome);
    EXPECT_TRUE(takesTaps<Home>());
    EXPECT_TRUE(open<Chapter>());
}

} // namespace
} // namespace qm
