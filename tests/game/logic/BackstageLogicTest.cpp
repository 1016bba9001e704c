/*
 * Plays the server for the background logic and the home module: system events, login replies and
 * home replies are fed in by hand. The results are read from the texts on the scene, the requests
 * collected in `sent`, the restart counter and the stored player data. The fixture sets up the
 * network handlers and then adds the logic under test. The connection tests depend on order,
 * because the same event has a different outcome before and after the login reply.
 */
#include "game/logic/BackstageLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/home/HomeInfo.h"
#include "game/views/scene/LoadingScene.h"
#include "platform/zq/LanguageProperties.h"
#include "tests/support/FrameTest.h"

namespace qm {
namespace {

namespace sys = NetModule::sys;
using testing::IsEmpty;

class BackstageTest : public FrameTest {
protected:
    BackstageTest() {
        NetHandleManager::fun_Instance().fun_initMods();
        LogicSystemManager::fun_Instance().add<BackstageLogic>();
    }

    static void logIn() { receive(NetModule::msglogin::login_back, {{"sessionId", "first"}}); }
    static void event(NetReply name, const char* server) { receive(name, {{"server", server}}); }
    bool showsKey(std::string_view key) const { return shows(zq::text(key)); }
};

TEST_F(BackstageTest, ALostGameConnectionIsFatalOnlyBeforeTheLoginIsDone) {
    event(sys::error, "logic");
    EXPECT_TRUE(showsKey("char_wang_luo_shi_bai"));

    // Clears the first notice, so that the check below sees only what the second loss puts up.
    scene().removeAllChildren();
    logIn();
    event(sys::error, "logic");
    EXPECT_TRUE(showsKey("char_wang_luo_bu_gen_li") && !showsKey("char_wang_luo_shi_bai"));
}

TEST_F(BackstageTest, ALostMessageConnectionOffersOneReconnectionAndThenARestart) {
    logIn();
    event(sys::error, "message");
    // The loss is reported twice before the player answers, and a single tap must still leave no
    // such text on the scene.
    event(sys::error, "message");
    tapText(zq::text("login.connect"));
    EXPECT_FALSE(showsKey("char_wang_luo_zhong_duan"));
    event(sys::connect_success, "message");
    EXPECT_EQ(sent.back().action, "msglogin.relogin");
    receive(NetModule::msglogin::relogin_back, {{"sessionId", "second"}});
    EXPECT_EQ(player().messageSessionId, "second");

    event(sys::error, "message");
    tapText(zq::text("login.connect"));
    // The one reconnection offered for this loss has failed, so the next button is the restart.
    event(sys::connect_fail, "message");
    tapText(zq::text("login.reset"));
    EXPECT_EQ(restarts, 1);
}

TEST_F(BackstageTest, NeitherEventsNorTheWatchdogComeFromAReplacedLoadingScene) {
    logic<BackstageLogic>().loadingScene = engine.runScene<LoadingScene>();
    // The plain scene replaces the loading scene that the logic still names, so neither the events
    // nor 16 seconds of waiting may send a request or add a child.
    engine.runScene();
    event(sys::connect_success, "logic");
    event(sys::connect_fail, "logic");
    wait(16);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(scene().childCount(), 0u);

    // The same wait with a running loading scene does raise the notice, which shows that the
    // silence above was not just a short wait.
    engine.runScene<LoadingScene>();
    wait(16);
    EXPECT_TRUE(showsKey("net.exception"));
}

TEST_F(BackstageTest, TheHomeModuleStoresWholeRepliesOnly) {
    userInfo().money = 100;
    // The reply lacks energy, so nothing of it is stored: money stays 100 rather than becoming 50.
    receive(NetModule::home::energy_back, {{"money", 50}, {"resetNum", 2}});
    receive(NetModule::home::createrole_back, {{"pic", "3"}});
    EXPECT_EQ(takeProblems().size(), 2u);
    EXPECT_EQ(userInfo().money, 100);

    receive(NetModule::home::energy_back, {{"money", 80}, {"resetNum", 2}, {"energy", 160}});
    EXPECT_EQ(std::tuple(userInfo().money, userInfo().energyResetNum, userInfo().energy), std::tuple(80, 2, 160));
    // The log takes the change and not the balance: 80 after 100 is -20. The incomplete reply left
    // no line.
    EXPECT_EQ(readFile(state / "log/analytics.log"), "{\"item\":\"home.energy_back\",\"money\":-20,\"tag\":5}\n");

    receive(NetModule::home::player_back, {{"sign", ""}, {"hasGift", 2}, {"tasks", Value::array()}});
    EXPECT_EQ(player().HomePlayer->sign, zq::text("empty.sign"));
    EXPECT_TRUE(player().HomePlayer->hasGift);
    EXPECT_EQ(userInfo().company, "") << "no member";

    userInfo().companyId = 7;
    receive(NetModule::home::player_back, {{"companyName", "潮汐船运"}, {"tasks", Value::array()}});
    EXPECT_EQ(userInfo().company, "潮汐船运") << "the profile's company, with no profile open";
}

} // namespace
} // namespace qm
