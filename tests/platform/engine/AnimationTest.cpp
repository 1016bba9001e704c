/*
 * Writes a small picture, a sprite sheet and one skeleton in two file formats into the test
 * assets, loads them through the shared caches and plays them. Results are read from drawn pixels,
 * from the names that the skeleton's callbacks collect in events, and from the problems reported.
 * Several cases release a file while something still plays from it, or before its load has ended.
 * The damaged files are made by altering the good texts declared at the top.
 */
#include "platform/engine/animation/Particles.h"
#include "platform/engine/animation/Skeleton.h"
#include "platform/engine/animation/SkeletonCache.h"
#include "platform/engine/animation/SpriteSheets.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/engine/nodes/Sprite.h"
#include "tests/support/EngineTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed(255, 0, 0), kBlue(0, 0, 255);

constexpr std::string_view kSheet = R"(<sheet texture="doll.png">
  <frame name="red.png" x="0" y="0" w="20" h="20"/><frame name="blue.png" x="20" y="0" w="20" h="20"/></sheet>)";

// The arm hangs on the hips, which start 10 up and move 100 to the right in a second. With anchorX
// 0 its picture begins at the bone and reaches to the right.
constexpr std::string_view kXml = R"(<skeleton name="doll">
  <bone name="hips" y="10"/><bone name="arm" parent="hips" picture="red.png" anchorX="0"/>
  <movement name="wave" duration="1" loop="true">
    <track bone="hips"><key time="0"/><key time="1" x="100"/></track>
    <marker time="0.5" name="half"/><marker time="1" name="end"/>
  </movement></skeleton>)";

// Describes the same doll as the XML. The damaged variants search this text for exact pieces,
// spaces included, so a change in its layout can break them.
constexpr std::string_view kJson = R"({"name": "doll", "sheets": ["doll.plist"],
  "bones": [{"name": "hips", "y": 10}, {"name": "arm", "parent": "hips", "picture": "red.png", "anchorX": 0}],
  "movements": [{"name": "wave", "duration": 1, "loop": true,
    "tracks": [{"bone": "hips", "keys": [{"time": 0}, {"time": 1, "x": 100}]}],
    "markers": [{"time": 0.5, "name": "half"}, {"time": 1, "name": "end"}]}]})";

// Changes the first occurrence only. A piece that is not found makes std::string::replace throw,
// so a variant cannot silently equal the original.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    return std::string(text).replace(text.find(from), from.size(), to);
}

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        Image texture(40, 20, kRed);
        // Paints the right half, 20 by 20, row by row: i = 45 gives the pixel (25, 2).
        for (int i = 0; i < 400; ++i)
            texture.at(20 + i % 20, i / 20) = kBlue;
        texture.savePng(assets / "res/a/doll.png");
        assets.write("res/a/doll.plist", kSheet);
        assets.write("res/a/doll.xml", kXml);
        assets.write("res/a/doll.ExportJson", kJson);
    }

    Skeleton& addDoll() {
        auto& doll = scene().addAt<Skeleton>({100, 100}, "doll");
        // Both callbacks add to one list, so markers and finished movements appear in the order
        // they happened.
        doll.onMarker = doll.onComplete = [this](const std::string& name) { events.push_back(name); };
        return doll;
    }

    SpriteSheets& sheets = SpriteSheets::fun_Instance();
    SkeletonCache& skeletons = SkeletonCache::fun_Instance();
    std::vector<std::string> events;
};

TEST_F(AnimationTest, FramesPlayOnAfterTheirSheetIsReleased) {
    ASSERT_TRUE(sheets.load("a/doll.plist"));
    scene().addAt<Sprite>({50, 50}).run(act::animate({*sheets.find("red.png"), *sheets.find("blue.png")}, 0.5));
    // The sheet was loaded under a shorter path; both spellings must name the same one.
    sheets.release("appassets/res/a/doll.plist");
    // The running animation still needs the texture, so the purge has to leave it alone.
    TextureCache::fun_Instance().purgeUnused();
    EXPECT_EQ(sheets.find("red.png"), nullptr);
    step();
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    wait(2);
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
}

TEST_F(AnimationTest, BothFormsOfASkeletonPlayAlike) {
    for (const char* path : {"a/doll.xml", "a/doll.ExportJson"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(skeletons.load(path));
        Skeleton& doll = addDoll();
        // The doll has been created by now and must go on without the cached entry.
        skeletons.release(path);
        doll.play("wave");
        doll.setSpeed(0.5);
        wait(1);
        doll.pause();
        wait(1);
        // At half speed one second plays half the movement, so the hips have gone 50 of 100, and
        // the paused second adds nothing.
        EXPECT_NEAR((doll.boundingBox().origin() - Vec2(150, 100)).length(), 0, 1e-6);
        EXPECT_EQ(pixelAt({160, 110}), kRed);

        doll.resume();
        engine.step(2);
        doll.play("wave", Skeleton::Play::Once);
        engine.step(10);
        step();
        // The first half second of the movement gives "half". Two seconds at half speed then pass
        // "end" and, in the next round, "half" again. The single play adds its two markers and its
        // own name, once, however long the frame.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("half", "end", "half", "half", "end", "wave"));
        doll.removeFromParent();
    }
}

TEST_F(AnimationTest, AMarkerThatStartsAnotherMovementDropsTheRest) {
    skeletons.load("a/doll.xml");
    Skeleton& doll = addDoll();
    doll.onMarker = [&](const std::string& name) {
        events.push_back(name);
        doll.play("wave");
    };
    doll.play("wave", Skeleton::Play::Once);
    // The frame is long enough to reach both markers, yet the restart within the first ends its
    // work: neither "end" nor a second "half" follows.
    engine.step(5);
    EXPECT_THAT(events, ElementsAre("half"));
}

TEST_F(AnimationTest, ABackgroundLoadAlwaysEnds) {
    std::vector<bool> results;
    for (const char* path : {"a/doll.xml", "a/doll.xml", "a/absent.xml", "a/doll.ExportJson"})
        skeletons.loadAsync(scene(), path, [&](bool loaded) { results.push_back(loaded); });
    // Releasing a file that is still loading makes its callback report false, without a problem
    // being logged.
    skeletons.release("a/doll.ExportJson");
    EXPECT_EQ(skeletons.find("doll"), nullptr);
    step();
    EXPECT_THAT(results, ElementsAre(true, true, false, false));
    EXPECT_NE(skeletons.find("doll"), nullptr);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("absent.xml")));
}

TEST_F(AnimationTest, DamagedFilesAreRefusedWithAReason) {
    // Each file breaks one thing. With x at 21 the blue frame ends at 41, outside the 40 pixels of
    // the texture; the arm as its own parent makes a cycle; a first key at 2 comes after the
    // second at 1.
    const std::vector<std::pair<std::string, std::string>> files{
        {"cut.plist", std::string(kSheet.substr(0, 50))},
        {"outside.plist", replaced(kSheet, "x=\"20\"", "x=\"21\"")},
        {"bare.plist", replaced(kSheet, "doll.png", "none.png")},
        {"other.plist", std::string(kXml)},
        {"cut.ExportJson", std::string(kJson.substr(0, 50))},
        {"cycle.ExportJson", replaced(kJson, R"("parent": "hips")", R"("parent": "arm")")},
        {"instant.ExportJson", replaced(kJson, R"("duration": 1)", R"("duration": 0)")},
        {"huge.ExportJson", replaced(kJson, R"("x": 100)", R"("x": 1e300)")},
        {"order.ExportJson", replaced(kJson, R"({"time": 0})", R"({"time": 2})")},
        {"picture.ExportJson", replaced(kJson, "red.png", "green.png")}};
    for (const auto& [name, text] : files) {
        assets.write("res/a/" + name, text);
        EXPECT_FALSE(name.ends_with(".plist") ? sheets.load("a/" + name) : skeletons.load("a/" + name)) << name;
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(name + " (")));
    }

    // No refused file left a skeleton behind, so the doll is unknown and a marker is drawn in its
    // place.
    addDoll().play("wave");
    EXPECT_EQ(pixelAt({100, 110}), Color(255, 0, 255));
    EXPECT_THAT(takeProblems(), ElementsAre("missing skeleton: doll"));
}

TEST_F(AnimationTest, ParticlesFlyAndRemoveThemselves) {
    makePicture("a/dot.png", 8, 8);
    assets.write("res/a/burst.plist", R"(<particles texture="dot.png" count="3"><life value="1"/><angle value="90"/>
        <speed value="100"/><startSize value="10"/><endSize value="10"/><startColor g="0" b="0"/><endColor g="0" b="0"/>
        </particles>)");
    const Handle burst(scene().addAt<Particles>({100, 100}, "a/burst.plist"));
    burst->setRemoveWhenFinished(true);
    wait(0.5);
    // At 100 a second straight up, half a second carries the particles from 100 to 150.
    EXPECT_EQ(pixelAt({100, 150}), kRed);
    // That makes 1.1 seconds, past the life of 1, so the node is gone and its handle is empty.
    wait(0.6);
    EXPECT_FALSE(burst);

    // A file that is no particle description gives an effect that has already finished, so nothing
    // waits for it forever.
    EXPECT_TRUE(Particles("a/doll.plist").hasFinished());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("doll.plist")));
}

} // namespace
} // namespace qm
