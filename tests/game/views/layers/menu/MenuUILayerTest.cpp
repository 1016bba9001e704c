#include "game/views/layers/menu/MenuUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/data/ChatMessage.h"
#include "game/data/UserInfo.h"
#include "game/logic/MenuLogic.h"
#include "game/views/layers/midas/MidasUILayer.h"
#include "tests/support/GameTest.h"

#include <utility>

namespace qm {
namespace {

// What other features ask of the bar. Its buttons are played by the journeys.
class MenuUILayerTest : public GameTest {
protected:
    MenuUILayerTest() { enterAs("rookie"); }

    static MenuUILayer& bar() { return *logic<MenuLogic>().MenuLayer; }
    static void say(const std::string& text) {
        fun_Notifier(LOGIC::MENU, LOGIC_ACTION::pushChat, ChatMessage{.name = "阿海", .content = text});
    }
};

TEST_F(MenuUILayerTest, ANewLimitAloneIsShown) {
    ++userInfo().energyLimit;
    play("expect text 62/63");
}

TEST_F(MenuUILayerTest, TheHomeCardBringsTheGiftButtonAndTheMailMark) {
    play("expect no picture main_ui/gifts_n.png");
    play("alter home.player_back hasGift=2 hasMsg=1");
    play("restart");
    play("enter");
    play("expect picture main_ui/gifts_n.png");
    play("expect widget NewMark #3");
}

TEST_F(MenuUILayerTest, AChatLineOutlastsTheHideOfTheOneBefore) {
    say("早");
    play("expect text 早");
    play("expect text 阿海:");
    play("wait 7");
    say("晚");
    play("wait 6");
    play("within 0.1 expect text 晚");
    play("expect no widget ChatPopLayer");
}

TEST_F(MenuUILayerTest, OfAFloodOfChatOnlyTheLatestScrollIn) {
    for (int line = 1; line <= 12; ++line)
        say("第" + std::to_string(line) + "句");
    play("within 4 expect text 第11句");
    play("within 4 expect text 第12句");
}

TEST_F(MenuUILayerTest, ATipNamesItsSender) {
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::PushTips, ChatMessage{.name = "阿海", .content = "开张了"});
    play("expect text 阿海:开张了");
}

TEST_F(MenuUILayerTest, TheGoldHandsReplyIsStoredAfterThePopupHasGone) {
    int closings = 0;
    bar().show_midasUILayer([&] { ++closings; });
    MenuLogic::send_GoldHand_GetGold(GoldHandUse::Once);
    bar().mMidasUILayer->close_Layer();
    play("expect account money=10");
    game->compareBooks();
    EXPECT_EQ(closings, 0);

    bar().show_midasUILayer([&] { ++closings; });
    play("tap 40 300");
    EXPECT_EQ(closings, 1);
}

// The run dialog: its cancel button closes it in silence, a tap beside it with the close sound.
TEST_F(MenuUILayerTest, TheGoldHandsRunDialogSoundsOnlyWhenClosedBeside) {
    // Each effect played takes the next id, so two probes tell how many played between them.
    const auto probe = [] {
        return static_cast<unsigned>(AudioManager::fun_Instance().fun_playCustomEffect(Effect::NormalCommit));
    };
    bar().show_midasUILayer();
    for (const auto& [closing, sounds] : {std::pair("tap text 取消", 0u), std::pair("tap 40 300", 1u)}) {
        play("tap text 连续使用");
        play("expect text 确定");
        const unsigned before = probe();
        play(closing);
        play("expect no text 确定");
        EXPECT_EQ(probe() - before - 1, sounds) << closing;
    }
}

// The bar's own name change, which nothing in the game offers yet: the popup, the two servers, a refusal that keeps the
// name, and the new name on the bar.
class MenuNameChangeTest : public GameTest {
protected:
    MenuNameChangeTest() { enterAs("veteran"); }

    void rename(const std::string& name) {
        fun_Notifier(LOGIC::MENU, LOGIC_ACTION::ShowChangeName);
        play("expect text 入行签订书");
        play("tap widget EditBox near 请签下你的大名");
        play("type " + name);
        play("tap text 确定");
    }
};

TEST_F(MenuNameChangeTest, ThePopupRenamesThePlayerOnBothServersAndARefusalKeepsTheName) {
    rename("海老板");
    play("expect text 这就是你现在的名字");
    play("expect account nickname=海老板");

    rename("海大老板");
    play("expect no text 入行签订书");
    play("expect account nickname=海大老板");
    play("expect text 海大老板");
    game->compareBooks();
}

} // namespace
} // namespace qm
