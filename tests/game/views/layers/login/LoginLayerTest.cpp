/*
 * Covers the way from the login checks to the loading screen: account rules, the notice board, the
 * start panel and the update panel. The first tests call plain functions and readers with made-up
 * values. The others put a layer into the scene, let the clock run with wait(), and then look at
 * shown texts, settings and files under the state folder. Downloads are answered from the served
 * map, so a test has to fill it before the layer asks for an address.
 */
#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/views/layers/login/account/AccountChecks.h"
#include "game/views/layers/login/notice/NoticeMainLayer.h"
#include "game/views/layers/login/server/StartGameLayer.h"
#include "game/views/layers/login/upgrade/CheckUpdateLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "platform/zq/Md5.h"
#include "tests/support/FrameTest.h"
#include "tests/support/StorageFaults.h"
#include "util/Text.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

namespace fs = std::filesystem;

TEST(AccountChecksTest, TheFirstFaultIsNamed) {
    EXPECT_EQ(registrationFault("a@b._", "123456", "123456"), std::nullopt);
    // Here the passwords are short and differ as well, yet the account's fault is the one named.
    // Each later line mends the fault before it, which fixes the order: account, its characters,
    // password length, then equality.
    EXPECT_EQ(registrationFault("a b", "1", "2"), "char_zhang_hao_chang_du");
    EXPECT_EQ(registrationFault("商人", "1", "2"), "region.name.check");
    EXPECT_EQ(registrationFault("trader", "12345", "2"), "char_mi_mao_chang_du");
    EXPECT_EQ(registrationFault("trader", "123456", "123457"), "register.pwd.same");

    // The second sample has spaces and an @ standing alone, yet it passes, for its end has
    // characters on both sides of an @. Below, "a @b" fails with a space right before its only @.
    for (const char* address : {"a@b", "see @ or x.@_"})
        EXPECT_FALSE(mailAddressFault(address)) << address;
    for (const char* address : {"", "ab", "@b", "a@", "a @b"})
        EXPECT_TRUE(mailAddressFault(address)) << address;
}

// The samples fit a weight of one for an ASCII letter and two for a Chinese character, with 3 to
// 14 allowed. Seven Chinese characters weigh 14 and pass, and one more letter makes 15 and fails.
// UTF-8 length would not do: 商 takes three bytes there, as many as abc, but is refused.
TEST(AccountChecksTest, ANicknameIsWeighedByItsBytes) {
    for (const char* name : {"abc", "abcdefghijklmn", "商人", "一二三四五六七", "一二三四五六ab"})
        EXPECT_TRUE(hasNicknameLength(name)) << name;
    for (const char* name : {"", "ab", "abcdefghijklmno", "商", "一二三四五六七八", "一二三四五六七a"})
        EXPECT_FALSE(hasNicknameLength(name)) << name;
}

TEST(NoticeBoardTest, APictureCannotLeaveTheNoticeFolder) {
    Value top = Value::array();
    // The first name climbs out of the folder, the second is absolute and the third is empty. Only
    // the plain file name may survive the reading.
    for (const char* name : {"../../mp3/3.mp3", "/etc/passwd", "", "news.png"})
        top.push(Value::row(1, "", "", "http://host/", name, 10));
    const NetModule::account::NoticeBoard board =
        NetModule::account::NoticeBoard::read({{"top", top}, {"notices", Value::array()}});
    ASSERT_EQ(board.top.size(), 1u);
    EXPECT_EQ(board.top[0].name, "news.png");
}

TEST(VersionReplyTest, UnderMaintenanceWhatTheReplyCarriesIsKeptAndNothingElseIsLookedFor) {
    using NetModule::account::VersionEntity;
    const VersionEntity closed = VersionEntity::read({{"status", 2},
                                                      {"noticeVer", 7},
                                                      {"server", Value::row("127.0.0.1", 8100, "东港", "", "east", 1)},
                                                      {"logIp", "10.0.0.9"},
                                                      {"logPort", 9}});
    EXPECT_EQ(std::tuple(closed.noticeVer, closed.server.zoneTag, closed.logIp, closed.logPort),
              std::tuple(7, "east", "10.0.0.9", 9));
    // A reply with nothing but its status must still be readable, with zero and empty text for
    // what it leaves out.
    const VersionEntity bare = VersionEntity::read({{"status", 2}});
    EXPECT_EQ(std::tuple(bare.status, bare.noticeVer, bare.server.zoneTag),
              std::tuple(VersionStatus::Maintenance, 0, ""));
}

using NoticeTest = FrameTest;

// The served picture has the four bytes that its row announces, so the download itself is in order
// and saving is the only step left to fail.
TEST_F(NoticeTest, APictureThatCannotBeSavedKeepsItsPlaceholderAndSaysWhy) {
    settings().NoticeData = {{"top", Value::array().push(Value::row(1, "", "", "http://host/", "news.png", 4))},
                             {"notices", Value::array()}};
    served["http://host/news.png"] = "news";
    const NoRoom full;
    scene().addAt<NoticeMainLayer>(kDesignSize.center(), [] {});
    wait(1);
    EXPECT_EQ(ui::pop::text(), zq::text("notice.picture.unsaved"));
    EXPECT_FALSE(fs::exists(state / "appassets/res/notice/news.png"));
}

TEST_F(NoticeTest, TheBoardFetchesOnlyThePicturesItLacksAndNamesTheAccountAMomentAfterItOpens) {
    const fs::path folder = state / "appassets/res/notice";
    // The rows announce four bytes. kept.png has four and stays, although its content differs from
    // the served one; short.png has three and is fetched again, like the picture that is absent.
    writeFile(folder / "kept.png", "kept");
    writeFile(folder / "short.png", "sho");
    Value top = Value::array();
    for (const char* name : {"kept.png", "short.png", "new.png"})
        top.push(Value::row(1, "", "", "http://host/", name, 4));
    settings().NoticeData = {{"top", top}, {"notices", Value::array()}};
    for (const char* name : {"kept.png", "short.png", "new.png"})
        served[std::string("http://host/") + name] = "news";
    // Counts the lines of the log; a log that does not exist yet counts as zero.
    const auto accountRecords = [&] {
        return std::ranges::count(readFile(state / "log/analytics.log").value_or(""), '\n');
    };

    scene().addAt<NoticeMainLayer>(kDesignSize.center(), [] {});
    // The record is delayed: none after 0.15 s, exactly one by 1.15 s.
    wait(0.15);
    EXPECT_EQ(accountRecords(), 0);
    wait(1);
    EXPECT_EQ(accountRecords(), 1);
    const auto saved = [&](const char* name) { return readFile(folder / name).value_or(""); };
    EXPECT_EQ(std::tuple(saved("kept.png"), saved("short.png"), saved("new.png")), std::tuple("kept", "news", "news"));
}

using StartPanelTest = FrameTest;

TEST_F(StartPanelTest, PickingTheZoneShownChangesNothingAndAnotherZoneShowsItsNameAndStatus) {
    settings().CurrentServer = {"127.0.0.1", 8100, "东港", "east", ServerStatus::Recommended};
    auto& panel = scene().addAt<StartGameLayer>(kDesignSize.center(), [] {});
    // Address, port and zone tag are those already shown. Only name and status differ, and
    // refreshServer() has to ignore that.
    settings().CurrentServer = {"127.0.0.1", 8100, "东港新区", "east", ServerStatus::Smooth};
    panel.refreshServer();
    EXPECT_TRUE(shows("东港") && shows(zq::text("char_tui_jian")));
    EXPECT_FALSE(shows("东港新区") || shows(zq::text("char_tong_chang")));

    settings().CurrentServer = {"127.0.0.1", 8200, "北岸", "north", ServerStatus::Full};
    panel.refreshServer();
    EXPECT_TRUE(shows("北岸") && shows(zq::text("char_bao_man")));
}

// The exit button has two outcomes. A release after a short touch forgets the login and keeps the
// notice picture, while a long hold also deletes the picture. Either way the button acts once for
// each panel opened.
TEST_F(StartPanelTest, TheExitLogsOffOnAReleaseAndStartsAfreshOnAMoveSixWholeSecondsIntoAHold) {
    const fs::path picture = state / "appassets/res/notice/news.png";
    // Puts back everything that an exit clears, so that the second half does not pass on what the
    // first half left behind, and returns the middle of the new exit button.
    const auto openPanel = [&] {
        settings().Password = "5f933566e6a228758725650790720349";
        settings().AutoLogin = true;
        writeFile(picture, "news");
        scene().removeAllChildren();
        scene().addAt<StartGameLayer>(kDesignSize.center(), [] {});
        return nodeShowing(zq::text("login.exit"))->worldBounds().center();
    };
    const auto forgotten = [&] { return settings().Password.empty() && !settings().AutoLogin; };

    Vec2 exit = openPanel();
    // Just after a whole second, so that 5.5 s later the clock's whole seconds have moved by 5.
    while (std::fmod(clock.now(), 1) > 0.05)
        step();
    engine.touches().begin(0, exit);
    // The hold is judged when the finger moves, in whole seconds. A touch begun at 100.02 is moved
    // at about 105.52, which counts as 5; the next move comes after 106.07 and counts as 6.
    wait(5.5);
    engine.touches().move(0, exit + Vec2(1, 0));
    step();
    EXPECT_FALSE(restarts || forgotten()) << "five whole seconds are not enough";
    wait(0.55);
    engine.touches().move(0, exit);
    step();
    EXPECT_TRUE(restarts == 1 && forgotten() && !fs::exists(picture));
    engine.touches().end(0, exit);
    tap(exit);
    wait(1);
    EXPECT_EQ(restarts, 1) << "neither the release nor another tap logs off";

    exit = openPanel();
    tap(exit);
    wait(1);
    // The first half left the count at 1, so anything above that comes from this release. The
    // value is kept to show that a second tap adds nothing.
    const int loggedOff = restarts;
    EXPECT_TRUE(loggedOff > 1 && forgotten() && fs::exists(picture));
    tap(exit);
    wait(1);
    EXPECT_EQ(restarts, loggedOff);
}

/// An installation with the static data of version 3.
class UpdateTest : public FrameTest {
protected:
    // The file on disk and the saved version have to agree, because the tests tell by both whether
    // the old data was replaced.
    UpdateTest() {
        settings().DbVer = 3;
        settings().save();
        writeFile(NativeDbManager::filePath(3), "old");
        served["http://host/4.mp3"] = "new";
    }

    // Runs a fresh panel on the given reply. The last answer is cleared first, so an empty
    // finished means that this panel has not ended, which differs from false, an end without a
    // restart.
    void check(const NetModule::account::VersionEntity& version) {
        scene().removeAllChildren();
        finished.reset();
        scene()
            .addAt<CheckUpdateLayer>(kDesignSize.center(), [this](bool restart) { finished = restart; })
            .init(version);
        wait(1.5);
    }

    // The last number is the length of the served "new", three bytes.
    const zq::ResData dataFile{"http://host/", "4.mp3", "appassets/mp3/", 3};
    /// Whether the panel asked for a restart, once it is done.
    std::optional<bool> finished;
};

TEST_F(UpdateTest, NewDataReplacesTheOldAndOnlyNewResourcesNeedARestart) {
    // The installed resources are at 117, so this reply brings only new data, despite its status.
    // The second reply repeats data version 4, by then installed, and raises the resources to 118,
    // which is what asks for the restart.
    check({.status = VersionStatus::NewResources, .dbVer = 4, .resVer = 117, .resData = {dataFile}});
    EXPECT_EQ(finished, false);
    EXPECT_EQ(std::pair(settings().DbVer, settings().DbMd5), std::pair(4, zq::md5::get("new")));
    EXPECT_FALSE(fs::exists(NativeDbManager::filePath(3)));
    EXPECT_EQ(gameManager().Status, VersionStatus::Current);

    check({.status = VersionStatus::NewResources, .dbVer = 4, .resVer = 118, .resData = {dataFile}});
    EXPECT_EQ(finished, true);
}

TEST_F(UpdateTest, AnUpdateThatLacksTheNewDataIsAnErrorAndKeepsTheOld) {
    // Version 5 is wanted, but the reply offers either the file of version 4 or no file. The
    // second round can start from version 3 again because a failed update changes neither the
    // settings nor the old file.
    for (const auto& files : {std::vector{dataFile}, std::vector<zq::ResData>()}) {
        check({.status = VersionStatus::NewResources, .dbVer = 5, .resVer = 118, .resData = files});
        EXPECT_TRUE(shows(zq::text("char_xia_zai_error_4")));
        // The panel stays on the error until it is cancelled; only then does it report its end,
        // without a restart.
        tapText(zq::text("char_qu_xiao"));
        wait(0.2);
        EXPECT_EQ(finished, false);
        EXPECT_EQ(std::pair(settings().DbVer, settings().ResVer), std::pair(3, 117));
        EXPECT_TRUE(fs::exists(NativeDbManager::filePath(3)));
        EXPECT_EQ(gameManager().Status, VersionStatus::NewResources);
    }
}

TEST_F(UpdateTest, NewDataThatTheSettingsCannotNameLeavesTheOldInPlace) {
    fs::remove(state / "setting.j");
    // A folder with something in it now stands where the settings file belongs, so the settings
    // cannot be written. The old data may go only after the new version has been stored.
    fs::create_directories(state / "setting.j/in-the-way");
    check({.status = VersionStatus::NewResources, .dbVer = 4, .resVer = 117, .resData = {dataFile}});
    EXPECT_EQ(ui::pop::text(), zq::text("state.unwritable"));
    EXPECT_TRUE(fs::exists(NativeDbManager::filePath(3)));
}

TEST_F(UpdateTest, AFailedPackageDownloadSaysWhy) {
    const auto download = [&](const std::string& url) {
        check({.status = VersionStatus::NewPackage, .upgradeUrl = url});
        tapText(zq::text("common_qiding"));
        wait(0.2);
    };
    download("http://host/absent");
    EXPECT_TRUE(shows(zq::text("char_xia_zai_error_2")));

    served["http://host/new.pkg"] = "package";
    // Made only after the first download, so that one fails for its address alone and the second
    // for the full disk alone. The two causes have different messages.
    const NoRoom full;
    download("http://host/new.pkg");
    EXPECT_TRUE(shows(zq::text("char_xia_zai_error_1")));
}

TEST_F(UpdateTest, TheConfigurationIsStoredExceptUnderMaintenance) {
    const Value prices{{"buyEnergy", "5"}};
    // The same configuration is sent twice and only the status differs, so the status alone
    // decides whether it is stored.
    check({.status = VersionStatus::Maintenance, .cfgVer = 2, .cfgData = prices});
    EXPECT_EQ(settings().CfgVer, 0);
    check({.status = VersionStatus::Current, .cfgVer = 2, .cfgData = prices});
    EXPECT_EQ(settings().CfgData, prices);
    EXPECT_EQ(finished, false);
}

// The fixture's data file holds just the word "old", which is no database. Loading must stop with
// the message about the data, not the one about the network.
TEST_F(UpdateTest, DataThatCannotBeReadStopsTheLoadingAndIsFetchedAgainNextTime) {
    gameManager().startLoadingScene();
    wait(16);
    EXPECT_TRUE(shows(zq::text("loading.db.broken")) && !shows(zq::text("net.exception")));
    EXPECT_TRUE(shows("11%"));

    // Read afresh from disk, since the next start sees only what was saved. Version 0 there makes
    // it fetch the data again.
    GameDynamicConfig stored;
    stored.read(state.path());
    EXPECT_EQ(stored.DbVer, 0);
}

} // namespace
} // namespace qm
