/*
 * Drives the settings screen through play steps in a running game and checks what lasts beyond the
 * screen: saved login data, opened addresses, music and the notices window. The fixture enters the
 * game and opens the settings, so each test starts there.
 */
#include "game/logic/SettingLogic.h"

#include "frame/managers/GameManager.h"
#include "game/App.h"
#include "platform/engine/Audio.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

class SettingLogicTest : public GameTest {
protected:
    SettingLogicTest() {
        enterAs("rookie");
        play("tap picture top_ui/option_icon.png");
    }
};

TEST_F(SettingLogicTest, LoggingOffForgetsASavedPassword) {
    settings().Password = "digest";
    // Automatic login is switched on too, since logging off has to clear it along with the
    // password.
    settings().SavePassword = settings().AutoLogin = true;
    settings().save();
    play("tap picture setting_ui/signout_n.png");
    play("tap text 确定");
    play("expect no widget SettingUILayer");
    EXPECT_EQ(settings().Password, "");
    EXPECT_FALSE(settings().AutoLogin);
}

TEST_F(SettingLogicTest, OnlyWebAddressesAreOpened) {
    play("tap picture top_ui/backtomain_n.png");
    // The raiders button gets a file address, and the game is restarted and entered again before
    // the buttons are tapped. Both buttons are pressed, but only the website's address may show up
    // among the opened ones.
    play("alter setting.site_back raiders=file:///etc/passwd");
    for (const char* step : {"restart", "enter", "tap picture top_ui/option_icon.png", "tap picture raiders_n.png",
                             "tap picture a_windowclose_n.png", "tap picture website_n.png"})
        play(step);
    EXPECT_THAT(game->openedUrls(), testing::ElementsAre(testing::EndsWith("/site/home.png")));
}

TEST_F(SettingLogicTest, TheEndOfTheVideoOnlyRestartsTheMusic) {
    play("tap picture setting_ui/registration_n.png");
    play("wait 1");
    play("expect screen Setting");
    EXPECT_NE(Audio::fun_Instance().playingMusic(), "");
}

TEST_F(SettingLogicTest, TheHostCanCloseTheNotices) {
    // The first call comes while no notices are open and must not keep them from opening
    // afterwards.
    c2Script("noticeclose");
    play("tap picture setting_ui/bulletin_n.png");
    play("expect widget NoticeUILayer");
    c2Script("noticeclose");
    play("within 0.1 expect no widget NoticeUILayer");
}

} // namespace
} // namespace qm
