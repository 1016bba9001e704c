/*
 * Checks what the settings and the player's options keep on disk, and what is left of them when a
 * file is damaged, the disk is full or the folder is read-only. The tests change values in memory
 * through `settings()` and `options` and then compare them with the files, mostly through
 * `stored`, which loads a separate copy. Server prices are parsed from plain values and need no
 * fixture.
 */
#include "frame/cfg/GameDynamicConfig.h"

#include "frame/cfg/CipherFile.h"
#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/UserConfigManager.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "platform/zq/Rc4.h"
#include "tests/support/FrameTest.h"
#include "tests/support/StorageFaults.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class SettingsTest : public FrameTest {
protected:
    // Reads the file anew at each call, so it shows what was saved and not what is in memory. The
    // read may itself change the folder: a damaged file is moved aside and a new one takes its
    // place.
    GameDynamicConfig stored() const {
        GameDynamicConfig config;
        config.read(state.path());
        return config;
    }

    UserConfigManager& options = UserConfigManager::fun_Instance();
};

TEST_F(SettingsTest, TheFirstStartWritesTheDefaultsForItsUserOnly) {
    const Value file = readCipherFile(state / "setting.j").value();
    // Counts the keys of the default file, so a setting that is added or removed changes this
    // number.
    EXPECT_EQ(file.size(), 16);
    EXPECT_EQ(file["ResVer"], 117);
    EXPECT_FALSE(fs::exists(state / "notice.j"));
    EXPECT_EQ(fs::status(state / "setting.j").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsTest, APasswordIsKeptOnlyWhenAskedForAndNeverInTheClear) {
    settings().Password = "0123abcd";
    settings().SavePassword = true;
    settings().saveToken("merchant", "pass-merchant");
    EXPECT_EQ(stored().Password, "0123abcd");
    EXPECT_TRUE(stored().AutoLogin);
    EXPECT_THAT(*readFile(state / "setting.j"), testing::Not(testing::HasSubstr("0123abcd")));

    // Without SavePassword the name and token are still saved, but the password is written empty
    // and AutoLogin goes off with it.
    settings().SavePassword = false;
    settings().saveToken("merchant", "pass-merchant");
    EXPECT_EQ(std::tuple(stored().Account, stored().Token, stored().Password, stored().AutoLogin),
              std::tuple("merchant", "pass-merchant", "", false));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndABadKeyKeepsItsDefault) {
    settings().saveToken("merchant", "pass-merchant");
    const std::string whole = *readFile(state / "setting.j");
    for (const std::string& damage :
         {std::string(), std::string("\xff\0junk", 6), whole.substr(0, whole.size() / 2), zq::rc4::encrypt("[1]")}) {
        // The cases are an empty file, six bytes with a zero among them (hence the explicit
        // length), half of a good file, and the encrypted text of a list where an object is due.
        // Each round replaces the .damaged copy of the one before, and that copy must match byte
        // for byte.
        state.write("setting.j", damage);
        EXPECT_EQ(stored().Token, "");
        EXPECT_EQ(readFile(state / "setting.j.damaged"), damage);
        EXPECT_TRUE(readCipherFile(state / "setting.j"));
    }
    // This file can be decrypted, so only the bad value is lost: ResVer falls back to 117 while
    // the token beside it is kept.
    ASSERT_TRUE(writeCipherFile(state / "setting.j", {{"Token", "kept"}, {"ResVer", "many"}}));
    EXPECT_EQ(std::pair(stored().Token, stored().ResVer), std::pair(std::string("kept"), 117));
    EXPECT_EQ(stored().Account, "kept") << "an earlier version kept the name as the token";
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenKeepsWhatWasStoredAndTheValuesInMemoryAndSaysWhy) {
    settings().saveToken("stored", "pass-stored");
    options.read(7, "east");
    // Tries both stores, the settings and the options. The toast is emptied in between, so the
    // second message cannot be left over from the first.
    const auto attempt = [&](std::string_view why) {
        settings().saveToken("merchant", "pass-merchant");
        EXPECT_EQ(settings().Token, "pass-merchant");
        EXPECT_EQ(ui::pop::text(), zq::text(why));
        ui::pop::show("");
        options.updateAutoCombat(true);
        EXPECT_EQ(ui::pop::text(), zq::text(why));
    };
    {
        // The fault lasts until the end of its block, and so does the read-only folder in the next
        // one.
        const NoRoom full;
        attempt("state.full");
    }
    {
        const ReadOnly folder(state.path());
        attempt("state.unwritable");
    }
    EXPECT_EQ(stored().Token, "pass-stored");
    // Reading again replaces the value in memory, so false here means that the failed save never
    // reached the file.
    options.read(7, "east");
    EXPECT_FALSE(options.Data.autoCombat);
    // A failed save must not leave its draft behind in any subfolder.
    for (const auto& entry : fs::recursive_directory_iterator(state.path()))
        EXPECT_NE(entry.path().extension(), ".draft") << entry;

    fs::remove(state / "setting.j");
    // A folder with something in it stands where the file belongs, so the save fails although the
    // state folder can be written.
    fs::create_directories(state / "setting.j/in-the-way");
    settings().saveToken("merchant", "pass-merchant");
    EXPECT_EQ(ui::pop::text(), zq::text("state.unwritable"));
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsReadAsFarAsItCanBe) {
    settings().saveToken("stored", "pass-stored");
    {
        const ReadOnly folder(state.path());
        EXPECT_EQ(stored().Token, "pass-stored");
    }
    fs::remove(state / "cipher.key");
    // Made only after the key is removed, as removing needs write access. The unreadable file then
    // cannot be set aside and has to stay where it is.
    const ReadOnly folder(state.path());
    EXPECT_EQ(stored().Token, "") << "without its key the file is unreadable";
    EXPECT_TRUE(fs::exists(state / "setting.j"));
}

TEST_F(SettingsTest, AZoneKeepsThePortraitWithWhichItWasEntered) {
    settings().CurrentServer.zoneTag = "east";
    settings().saveGameZone(26);
    // The second portrait for the same zone must not replace 26. A zone never entered has no
    // portrait at all, rather than 0.
    settings().saveGameZone(30);
    EXPECT_TRUE(settings().isGamezoneHistory("east").selected);
    EXPECT_EQ(stored().isGamezoneHistory("east").portrait, 26);
    EXPECT_EQ(stored().isGamezoneHistory("west").portrait, std::nullopt);
}

TEST_F(SettingsTest, OptionsBelongToOnePlayerAndZoneAndStayInTheirFolder) {
    // The slash in the zone's name becomes an underscore, so the name cannot lead out of the user
    // folder.
    options.read(7, "../east");
    options.updateTaskLineup({3, 1});
    EXPECT_TRUE(fs::exists(state / "appassets/user/7_.._east.data"));
    options.read(8, "../east");
    EXPECT_FALSE(options.Data.taskLineup);
    options.read(7, "../east");
    EXPECT_THAT(options.Data.taskLineup.value(), ElementsAre(3, 1));
}

TEST_F(SettingsTest, TheSignInMarkLastsForOneDay) {
    options.read(7, "east");
    options.Data.isGotloginAward = 1;
    options.checkIsGotLoginAward();
    EXPECT_EQ(options.Data.isGotloginAward, 1);
    // A full day in seconds, which reaches the next date at whatever hour the test clock starts.
    clock.advance(24 * 3600);
    options.checkIsGotLoginAward();
    EXPECT_EQ(options.Data.isGotloginAward, 0);
}

TEST_F(SettingsTest, TheSoundSwitchesSilenceTheGameAndAreSaved) {
    auto& audio = AudioManager::fun_Instance();
    EXPECT_THAT(Audio::fun_Instance().playingMusic(), testing::EndsWith("beijing.mp3"));
    audio.fun_closeMusic();
    audio.fun_closeEffect();
    // A switch does more than stop what is playing: later requests for music stay silent, and an
    // effect returns EffectId::None.
    audio.fun_playCustomMusic("pve");
    EXPECT_EQ(Audio::fun_Instance().playingMusic(), "");
    EXPECT_EQ(audio.fun_playCustomEffect(Effect::NormalCommit), EffectId::None);
    EXPECT_FALSE(stored().BackgroundMusic || stored().EffectMusic);
}

TEST(ServerConfigTest, PricesKeepTheirPlacesAndTheLastOneRepeats) {
    // An empty place counts as 0 instead of being skipped, so 30 stays third. Asking for the price
    // after 9 purchases runs past the list and gets its last entry, and a missing key gives the
    // single price 0.
    const auto config = ServerConfig::read({{"buyEnergy", "10,,30"}, {"tranInvestLimit", "50"}});
    EXPECT_THAT(config.buyEnergy.prices, ElementsAre(10, 0, 30));
    EXPECT_EQ(config.buyEnergy.after(9), 30);
    EXPECT_THAT(config.shopRefresh.prices, ElementsAre(0));
    EXPECT_EQ(config.tranInvestLimit, 50);
}

} // namespace
} // namespace qm
