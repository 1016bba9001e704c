/*
 * Plays small scripts from a temporary folder and judges the message, evidence and pictures they
 * leave. The PlaythroughTest cases hold a running game instead and provoke its own checks: missing
 * assets, keys shown as text, and client figures that differ from the server's. The remaining
 * tests cover what these rest on: the removal of temporary folders, the search for visible
 * pictures and the recognition of text keys.
 */
#include "tools/drive/Journey.h"

#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Locations.h"
#include "platform/engine/Engine.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/text/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace qm::drive {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class JourneyTest : public testing::Test {
protected:
    // Gives the complaint of a failed journey, or "ok" when there is none. The script is always
    // written as a.journey, which is why the evidence is named a.failed and why including
    // a.journey makes a script include itself.
    std::string play(std::string_view script) {
        return playJourney(folder.write("a.journey", script), {.shots = folder.path(), .failures = folder.path()})
            .value_or("ok");
    }

    TempDir folder;
};

TEST_F(JourneyTest, AFailedStepNamesItsLineAndLeavesEvidence) {
    // The failing step stands on the second line, after a comment, so the expected "b.steps:2"
    // shows that comment lines are counted and that the included file is named rather than the one
    // including it.
    folder.write("b.steps", "# shared\nwithin 1 expect text \"not there\"  # why\n");
    EXPECT_THAT(play("expect widget InputAccountLayer\ninclude b.steps\n"), HasSubstr("b.steps:2: within 1 expect"));
    EXPECT_THAT(readFile(folder / "a.failed.txt").value(), HasSubstr("picture login/logo.png"));
    EXPECT_TRUE(Image::load(folder / "a.failed.png"));
}

TEST_F(JourneyTest, AScriptThatWouldCheckNothingFails) {
    // Pairs of a script and a part of the complaint it must raise.
    const std::pair<const char*, const char*> cases[] = {
        {"expet text a", "is no step"},
        {"expect no text a b", "left over"},
        {"wait soon", "not a number"},
        {"type abc", "no edit box"},
        {"refuse card.skill", "never sent"},
        {"player nobody", "no player nobody"},
        {"include a.journey", "includes itself"},
    };
    for (const auto& [script, complaint] : cases)
        EXPECT_THAT(play(script), HasSubstr(complaint));
}

TEST_F(JourneyTest, TheSameScriptGivesTheSamePicture) {
    ASSERT_EQ(play("player newcomer\nshot one"), "ok");
    ASSERT_EQ(play("player newcomer\nshot two"), "ok");
    // Compares the files byte by byte. Inside EXPECT_TRUE a mismatch does not print two binary
    // files.
    EXPECT_TRUE(readFile(folder / "one.png").value() == readFile(folder / "two.png").value());
}

using PlaythroughTest = GameTest;

TEST_F(PlaythroughTest, AMissingAssetFailsTheNextFrame) {
    start();
    // The report itself does not throw; the failure comes out of the next step().
    reportMissing("picture", "gone.png");
    EXPECT_THAT([&] { game->step(); }, ThrowsMessage<Failure>(HasSubstr("gone.png")));
}

TEST_F(PlaythroughTest, ATextThatShowsAKeyInPlaceOfItsTextFailsUnlessThePlayerTypedIt) {
    enterAs("veteran");
    play("tap picture top_ui/notice_n.png");
    play("expect screen CHATROOM");
    play("wait 1");
    play("tap widget EditBox");
    // This is a real key, typed and sent as a chat message. It then stands on the screen as text,
    // and checkDrawing must let it pass because the player wrote it.
    play("type task.goal.daily");
    play("tap text 发送");
    play("expect text task.goal.daily");
    game->checkDrawing();
    // Nobody typed this key, so the same check that has just passed must now throw.
    Engine::fun_Instance().scene()->addAt<Label>({480, 100}, "lchar_yi_ling_qu", 20);
    EXPECT_THAT([&] { game->checkDrawing(); },
                ThrowsMessage<Failure>(HasSubstr("missing text, shown by its key: lchar_yi_ling_qu")));
}

TEST_F(PlaythroughTest, BooksThatDifferAreNamed) {
    enterAs("newcomer", {{"gold", 7}, {"props", {{"1103", 2}}}});
    // Gold and bag are changed on the client alone, which leaves two differences that one failure
    // must name together.
    userInfo().gold = 8;
    bagMainInfo().updateScrollProps(2);
    EXPECT_THAT([&] { game->compareBooks(); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("gold: the client has 8, the server 7"), HasSubstr("1103,2]"))));
}

TEST_F(PlaythroughTest, KeepsItsStateInTheFolderItIsGivenAndLeavesNoOtherBehind) {
    // Both folders are made before TMPDIR is redirected, so neither lies inside the other's place
    // and "place" starts empty.
    const TempDir place;
    const TempDir state;
    const char* usual = std::getenv("TMPDIR");
    // Copied before setenv, which may invalidate the string that getenv returned. Afterwards the
    // pointer serves only to tell whether the variable was set.
    const std::string restored = usual ? usual : "";
    setenv("TMPDIR", place.path().c_str(), 1);
    start({.state = state.path()});
    // Restored before the checks. A variable that was unset is removed again, since an empty
    // TMPDIR is not the same as none.
    usual ? setenv("TMPDIR", restored.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(place.path()));
    EXPECT_FALSE(std::filesystem::is_empty(state.path()));
}

TEST(TempDirTest, IsRemovedByTheProcessThatMadeItAloneAndNeverByAForkedChild) {
    // The optional lets the test choose the moment at which the destructor runs.
    std::optional<TempDir> folder(std::in_place);
    const std::filesystem::path path = folder->path();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        folder.reset(); // As when a child unwinds.
        // _exit ends the child at once, without exit handlers or a second flush of buffers copied
        // from the parent, and keeps it from running on into the other tests.
        _exit(0);
    }
    // The child must have finished its reset before the folder is looked for, or the check below
    // would prove nothing.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    folder.reset();
    EXPECT_FALSE(std::filesystem::exists(path));
}

using SightTest = EngineTest;

// The first four dots are hidden in different ways: outside the window, invisible, under a parent
// of opacity 0 that cascades, and beyond the edge of a clipping node.
TEST_F(SightTest, FindsOnlyWhatAPlayerCanSee) {
    makePicture("ui/dot.png", 20, 20);
    Target dot = Target::picture("dot.png");
    scene().addAt<Sprite>({-50, 100}, "ui/dot.png");
    scene().addAt<Sprite>({100, 100}, "ui/dot.png").setVisible(false);
    Node& faded = scene().add();
    faded.setCascadeOpacity(true);
    faded.setOpacity(0);
    faded.addAt<Sprite>({200, 100}, "ui/dot.png");
    Node& window = scene().addAt<ClipNode>({300, 300}, Size(50, 50));
    window.addAt<Sprite>({80, 20}, "ui/dot.png");
    EXPECT_EQ(locate(dot), std::nullopt);

    scene().addAt<Sprite>({600, 325}, "ui/dot.png");
    scene().addAt<Sprite>({10, 10}, "ui/dot.png");
    // The clip is 50 wide and the dot 20, so only its left half, x 40 to 50, shows. The middle of
    // that part is 45, which gives 345 on the scene.
    window.addAt<Sprite>({50, 20}, "ui/dot.png");
    // Matches are not taken in the order of adding: (10, 10) was added after (600, 325).
    EXPECT_EQ(locate(dot), Vec2(10, 10));
    // The end of a file name is not enough, although the folder may be left out, as "dot.png"
    // shows.
    EXPECT_EQ(locate(Target::picture("ot.png")), std::nullopt);
    dot.number = 1;
    EXPECT_EQ(locate(dot), Vec2(345, 320));
}

class KeysTest : public EngineTest {
protected:
    KeysTest() : EngineTest(960, 640, locations::assets()) {}
};

// A key must stand whole. Chinese characters and punctuation around it end it, but a further
// digit, as in "task.goal.daily2", makes it another word, and a mere beginning such as "task.goal"
// does not count.
TEST_F(KeysTest, AreFoundInATextThatShowsThemAsTheyAre) {
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"task.goal.daily", {"task.goal.daily"}},
        {"lchar_mao_hao", {"lchar_mao_hao"}},
        {"interval", {"interval"}},
        {"进度lchar_cheng_jiu_dian：12 / task.item.go", {"lchar_cheng_jiu_dian", "task.item.go"}},
        {"{255,0,0|task.reward.gold}", {"task.reward.gold"}},
        // A word without a dot or an underscore inside a longer text is a word, even when it is also a key.
        {"操作interval太多", {}},
        {"每日任务", {}},
        {"task.goal", {}},
        {"task.goal.daily2", {}},
        {"Sailor", {}},
        {"1.5", {}},
        {"", {}},
    };
    for (const auto& [text, keys] : cases)
        EXPECT_EQ(keysIn(text), keys) << text;
}

} // namespace
} // namespace qm::drive
