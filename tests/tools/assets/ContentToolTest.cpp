/*
 * Feeds small recipes, written as text, through the content tool and checks what comes out:
 * formula values, pictures, tables, texts, error messages and animations. Most tests go through
 * `make`, which plans and builds into a folder and turns a thrown ContentError into an ordinary
 * error entry. The folder keeps its state between calls, which the test of repeated builds relies
 * on. The last test hands the built files to the engine itself.
 */
#include "platform/engine/animation/Skeleton.h"
#include "platform/engine/animation/SkeletonCache.h"
#include "platform/engine/animation/SpriteSheets.h"
#include "platform/engine/draw/Image.h"
#include "rules/tables/StaticData.h"
#include "tests/support/EngineTest.h"
#include "tools/assets/Build.h"
#include "tools/assets/Disk.h"
#include "tools/assets/recipe/Formula.h"
#include "tools/assets/recipe/Toml.h"

#include <array>
#include <filesystem>
#include <map>

namespace qm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The texts of content files, by name.
using Sources = std::map<std::string, std::string>;

// The base comes first in aggregate initialization, so `{problems, jobsDone}` fills both, and
// tests read `errors` and `warnings` straight from the outcome.
struct Outcome : assets::Problems {
    int jobsDone = 0;
};

// Sources is a sorted map, so files are added in the order of their names, whatever order the test
// lists them in.
Outcome make(const Sources& sources, const std::filesystem::path& folder, std::string_view toolVersion = "1") {
    try {
        assets::Content content;
        for (const auto& [name, text] : sources)
            content.add(name, text);
        assets::Plan plan(content);
        const int jobsDone = assets::build(plan, folder, toolVersion);
        return {plan.problems(), jobsDone};
    } catch (const assets::ContentError& error) {
        // An exception leaves one error, no warnings and a jobsDone of 0.
        return {{.errors = {error.what()}}};
    }
}

// Changes the first occurrence only. When `from` is absent, `find` gives npos and `replace`
// throws, so a case whose text no longer matches the recipe fails instead of testing an unchanged
// one.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(ContentToolTest, FormulasComputeAndFillTexts) {
    // With n = 3 the first case is 1 + 2 * 9 - 1 = 18. Division has to group from the left: 8 / (4
    // / 2) would give 15. Indexes count from 1, so `row.ids[2]` is 8.
    const assets::Recipe variables = assets::parseToml("n = 3\nrow = { name = 'tea', ids = [7, 8] }", "variables");
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * n ^ 2 - 8 / 4 / 2}", "18"},
        {"{-n ^ 2} {-7 % n} {round(2.5)}", R"("-9 2 3")"},
        {"{n >= 3 && !(n == 4) || 0}", "true"},
        {"{row.name + row.ids[2]}_{pad(n, 2)}", R"("tea8_03")"},
        {"{if(n < 3, 'a', ['b', 'c', 'd'][n])}", R"("d")"},
        {"{row.ids}", "[7,8]"},
        {"{[has('2,101;4,20', '4,20'), has('2,101', '2,10'), has('2,101', 101)]}", "[true,false,false]"},
        {"{{0,0,0|{n}}}", R"("{0,0,0|3}")"},
    };
    // Comparing JSON also checks the type: a pattern that is one formula keeps its number, boolean
    // or list, while one with text around it or several formulas becomes a string. Doubled braces
    // stand for plain ones.
    for (const auto& [pattern, json] : cases)
        EXPECT_EQ(assets::interpolate(pattern, variables).json(), json) << pattern;
    // Each pattern fails in its own way, such as an unknown name, a missing operand, an index past
    // the two ids or a brace that is never closed.
    for (const char* bad : {"{m}", "{n +}", "{n n}", "{row.ids[3]}", "{1 / 0}", "{min(1)}", "{'open}", "{n"})
        EXPECT_THROW(assets::interpolate(bad, variables), assets::ContentError) << bad;
}

// Two rows with three states each give six tiles, named by id and state letter. The photo has no
// states, so its name gets no suffix.
TEST(ContentToolTest, DrawsFamiliesStatesAndLayersWhereTheRecipeSays) {
    const TempDir out;
    const Outcome outcome = make({{"art/a.toml", R"(
        [preset]
        tile = { style = "fill", size = [20, 10], color = "#0000ff" }
        [[draft.things]]
        columns = "id paint"
        rows = [[1, "#ff0000"], [2, "#00ff00"]]
        [picture.ui]
        "tile{id}" = { from = "things", like = "tile", states = "nsd", layers = [
            { style = "fill", size = 4, at = [2, 2], color = "{paint}" } ] }
        "photo.jpg" = { like = "tile" })"}},
                                 out.path());
    ASSERT_THAT(outcome.errors, IsEmpty());

    const auto picture = [&](const std::string& name) { return Image::load(out / ("assets/res/ui/" + name)).value(); };
    EXPECT_EQ(picture("tile1_n.png").width, 20);
    // The layer's `at` is its middle, counted up from row 9. A 4 by 4 layer at [2, 2] thus covers
    // columns 0 to 3 and rows 6 to 9, and leaves the blue of the preset at (0, 0).
    EXPECT_EQ(picture("tile1_n.png").at(0, 9), Color(255, 0, 0));
    EXPECT_EQ(picture("tile2_n.png").at(0, 9), Color(0, 255, 0));
    EXPECT_EQ(picture("tile2_n.png").at(0, 0), Color(0, 0, 255));
    // The plain blue is 255, so a value under 230 shows that the "s" state is darker.
    EXPECT_LT(picture("tile1_s.png").at(0, 0).b, 230);
    // Equal red and blue mean that the "d" state has lost its colour, since the plain tile has 0
    // and 255 there.
    EXPECT_EQ(picture("tile1_d.png").at(0, 0).r, picture("tile1_d.png").at(0, 0).b);
    // JPEG is lossy, so the blue is only near 255.
    EXPECT_GT(picture("photo.jpg").at(5, 5).b, 240);
}

// Both data files add rows to the same card table and keys to the same `prices`, so this also
// covers the merging of sources.
TEST(ContentToolTest, WritesTablesAndTextsThatTheGameReads) {
    const TempDir out;
    const Outcome outcome = make({{"data/a.toml", R"(
        static.tbl_b_broken = []
        [[static.tbl_b_card]]
        columns = "sysId name _secret"
        rows = [[2, "it's {two}", 1]]
        set = { powerChange = "{sysId / 4}" }
        [[static.tbl_b_card_level]]
        range = [1, 3]
        set = { sysId = "{n}", needExp = "{10 * n}", totalExp = "{previous.totalExp + previous.needExp}" }
        [server.prices]
        bread = 5)"},
                                  {"data/b.toml", R"(
        [[static.tbl_b_card]]
        columns = "sysId star"
        rows = [[1, 3]]
        [[server.waves]]
        columns = "rivals _note"
        rows = [[[4, 5], "x"]]
        set.levels = { join = ",", from = "tbl_b_card_level", when = "{needExp > 10}", item = "{sysId}" }
        [server.prices]
        tea = 2)"},
                                  {"text/a.toml", "bag.title = ['背包', 28]\n'bag.title.note' = '{0}'"}},
                                 out.path());
    ASSERT_THAT(outcome.errors, IsEmpty());

    StaticData data;
    data.fun_LoadData(out / "server-data/static.db");
    EXPECT_EQ(data.CardData.at(1).star, 3);
    // The quote and the braces of a row's cell arrive unchanged: `{two}` is not taken for a
    // formula there.
    EXPECT_EQ(data.CardData.at(2).name, "it's {two}");
    EXPECT_EQ(data.CardData.at(2).powerChange, 0.5);
    // Fields of `previous` count as 0 in the first row. The totals are then 0, 0 + 10 = 10 and 10
    // + 20 = 30.
    EXPECT_EQ(data.CardLevelData.at(3).totalExp, 30);
    // Levels 2 and 3 need 20 and 30, more than 10, so they are joined as "2,3". The column `_note`
    // is left out because of its underscore.
    EXPECT_EQ(assets::readFile(out / "server-data/server.json"),
              R"({"prices":{"bread":5,"tea":2},"waves":[{"rivals":[4,5],"levels":"2,3"}]})");
    // A text given without a size gets 20.
    EXPECT_EQ(assets::readFile(out / "assets/language.json"),
              R"({"bag.title":{"content":"背包","size":28},"bag.title.note":{"content":"{0}","size":20}})");
}

// The steps build on each other: each `make` into `out` starts from what the one before left
// there, so their order matters.
TEST(ContentToolTest, RedoesOnlyWhatChangedAndAlwaysAlike) {
    const std::string art = R"(
        preset.base = { size = 48, style = "button", color = "red" }
        picture.ui.a = { like = "base", text = "好", icon = "⭐" }
        picture.ui.b = { size = [96, 64], style = "scenery", place = "market" }
        font.fonts.f = { size = 12 }
        sound.effect.s = { voice = "snare", notes = "C6" })";
    const TempDir out;
    const TempDir again;
    const int all = make({{"a.toml", art}}, out.path()).jobsDone;
    ASSERT_THAT(make({{"a.toml", art}}, again.path()).errors, IsEmpty());
    // Equal bytes in a second, fresh folder show that a build depends on nothing but its sources.
    // Comparing inside EXPECT_TRUE makes a failure print the path and not the bytes of a picture.
    for (const auto& file : std::filesystem::recursive_directory_iterator(out.path())) {
        if (file.is_regular_file()) {
            const auto twin = again.path() / file.path().lexically_relative(out.path());
            EXPECT_TRUE(assets::readFile(file.path()) == assets::readFile(twin)) << twin;
        }
    }

    // Moving every definition down a line changes where it stands but not what it makes, so no job
    // runs.
    EXPECT_EQ(make({{"a.toml", "# moved down a line\n" + art}}, out.path()).jobsDone, 0);
    // A missing output is enough to run its job again, though its recipe is the same.
    std::filesystem::remove(out / "assets/fonts/f.png");
    EXPECT_EQ(make({{"a.toml", art}}, out.path()).jobsDone, 1);
    // Only picture a is made like `base`, so the new colour costs one job.
    EXPECT_EQ(make({{"a.toml", replaced(art, "red", "blue")}}, out.path()).jobsDone, 1);
    // The second round shows that a failed job is not remembered as done: the error has to come
    // again.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(make({{"a.toml", replaced(art, "red", "reed")}}, out.path()).errors.size(), 1U);
    // A new tool version runs every job again. Renaming b to c keeps the number of jobs the same,
    // and the old b.png has to go because nothing makes it any more.
    EXPECT_EQ(make({{"a.toml", replaced(art, "ui.b", "ui.c")}}, out.path(), "2").jobsDone, all);
    EXPECT_FALSE(std::filesystem::exists(out / "assets/res/ui/b.png"));
}

TEST(ContentToolTest, AMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"picture.ui.a = { size = 8", "Error while parsing"},
        {"pictures.ui.a = { size = 8 }", "\"pictures\" is none of"},
        {"picture.ui.a = { style = 'panel' }", "`size` is missing (in assets/res/ui/a.png)"},
        {"picture.ui.a = { size = 8, layers = [{ colour = 'red' }] }", "`colour` means nothing"},
        {"picture.ui.a = { size = 8, style = 'fill', color = '#12' }", "no colour"},
        {"picture.ui.a = { size = 8, style = 'drawing', path = 'M0 0 X1 1' }", "cannot read the path"},
        {"picture.ui.a = { size = 8, icon = '⭐⭐' }", "not one emoji"},
        {"picture.'../..'.a = { size = 8 }", "leaves the asset root"},
        {"preset = { p = { like = 'p' } }\npicture.ui.a = { like = 'p' }", "preset p is made from itself"},
        {"picture.ui.a = { from = 'nothing' }", "no table nothing"},
        {"sound.effect.a = { voice = 'bell', notes = 'H4' }", "no note"},
        {"skeleton.s.a = { bones = [{ name = 'arm', parent = 'body' }] }", "listed before"},
        {"static.t = [{ columns = 'sysId a', rows = [[1]] }]", "1 cells for 2 columns"},
        {"static.t = [{ columns = 'sysId', rows = [[1], [1]] }]", "UNIQUE"},
        {"static.t = [{ from = 't' }]", "table t is made from itself"},
    };
    for (const auto& [text, message] : cases) {
        const TempDir out;
        EXPECT_THAT(make({{"art/a.toml", std::string("\n") + text}}, out.path()).errors,
                    ElementsAre(AllOf(HasSubstr("content/art/a.toml:2: "), HasSubstr(message))));
    }
}

// `a` and `yes` are the same in both files and stay silent, while `b` and `no` differ and give one
// warning each.
TEST(ContentToolTest, ASecondDefinitionWarnsOnlyWhenItDiffers) {
    const TempDir out;
    const Outcome outcome = make({{"art/a.toml", "picture.ui = { a = { size = 8 }, b = { size = 8 } }"},
                                  {"art/b.toml", "picture.ui = { a = { size = 8 }, b = { size = 9 } }"},
                                  {"text/a.toml", "yes = '是'\nno = '否'"},
                                  {"text/b.toml", "yes = '是'\nno = '不'"}},
                                 out.path());
    EXPECT_THAT(outcome.warnings, ElementsAre(HasSubstr("b.png is also at content/art/a.toml:1"),
                                              HasSubstr("text no is also at content/text/a.toml:2")));
    // The first definition wins, and a.toml comes before b.toml: the width is 8, not 9.
    EXPECT_EQ(Image::load(out / "assets/res/ui/b.png").value().width, 8);
}

TEST(ContentToolTest, RefusesDataThatTheGameCannotUse) {
    // `sound` means free of mistakes here and has nothing to do with audio. Each case below
    // changes one spot of this text, so the spots that they look for must stay as they are
    // written.
    const std::string sound = R"(
        [preset]
        still = { poses = [{ time = 1 }] }
        [skeleton."armature/cards".1.movements]
        ready.like = "still"
        walk.like = "still"
        normal_smitten.like = "still"
        death.like = "still"
        victory.like = "still"
        normal_attack.poses = [{ time = 0.3, marker = "onNormalAttackEvent" }, { time = 0.6 }]
        skill_attack1.poses = [{ time = 0.6, marker = "onSkill1AttackEvent" }]
        [static]
        tbl_b_card = [{ columns = "sysId type cardMark", rows = [[1, 1, "1,2"], [2, 2, "1,2"]], set = { image = 1, atkTime = 20, atkFrame = 20, atkKey = 12 } }]
        tbl_b_broken = [{ columns = "sysId toCardId skill1", rows = [[1, 2, 7], [2, 0, 7]] }]
        tbl_b_skill = [{ set = { sysId = 7, action = "skill_attack1", actTime = 20, frame = 20, keyFrame = 20 } }]
        tbl_b_card_action = [{ set = { sysId = 1, bigTime = 26, loopIndex = 1, mode1 = 1, time1 = 15 } }]
        tbl_b_equipment = [{ columns = "sysId material price", rows = [[1, "0", 5], [2, "1,2", 5], [3, "2,1;1,9", 5]] }]
        [check]
        tbl_b_broken = { ids = { toCardId = "tbl_b_card" } }
        tbl_b_card = { files = ["res/armature/cards/{image}.xml"] }
        tbl_b_equipment = { numberedFrom = 1, pairs = { material = "tbl_b_equipment" }, rules = ["price > 0"] })";
    const TempDir out;
    // The unchanged recipe must pass first, or the errors below could come from something other
    // than the change.
    ASSERT_THAT(make({{"a.toml", sound}}, out.path()).errors, IsEmpty());

    // In the ring case, equipment 1 is made to need 3, which already needs 2, which needs 1. In
    // the case of the next grade, the types run 1, 3 instead of 1, 2.
    const std::array<const char*, 3> cases[] = {
        {"[1, 2, 7]", "[1, 9, 7]", "`toCardId` names 9"},
        {"2,1;1,9", "2,1;9,1", "`material` names 9"},
        {"[3, ", "[4, ", "row 4 stands where row 3 should"},
        {"\"1,2\", 5", "\"1,2\", 0", "breaks the rule"},
        {"image = 1", "image = 2", "nothing makes res/armature/cards/2.xml"},
        {"[1, \"0\"", "[1, \"3,1\"", "1 needs 3 needs 2 needs 1"},
        {"[2, 2, ", "[2, 3, ", "not the next grade"},
        {"[2, 2, \"1,2\"]", "[2, 2, \"2\"]", "another hero"},
        {"death.like", "faint.like", "death of card 1 is not among"},
        {"time1 = 15", "time1 = 5", "key time 5 in a step of 5"},
        {"atkKey = 12", "atkKey = 14", "before its key time"},
        {"bigTime = 26", "bigTime = 11", "after the next turn"},
        {"{ time = 0.6 }", "{ time = 0.6, marker = 'onNormalAttackEvent' }", "exactly one marker"},
        {"mode1 = 1", "mode1 = 2", "uses skill 2, which it lacks"},
    };
    // Each build goes into the folder that already holds the good result, and must still report
    // its error, exactly one, even where both cards take the changed value from `set`.
    for (const auto& [from, to, message] : cases)
        EXPECT_THAT(make({{"a.toml", replaced(sound, from, to)}}, out.path()).errors, ElementsAre(HasSubstr(message)));
}

class MadeAnimationTest : public EngineTest {};

// `json = "{n}"` is 0 for doll0 and 1 for doll1, so one recipe gives a skeleton in each of the two
// file forms.
TEST_F(MadeAnimationTest, TheEnginePlaysSheetsAndBothFormsOfSkeleton) {
    const TempDir out;
    const Outcome outcome = make({{"a.toml", R"(
        sheet.movie.fade = { frames = 12, prefix = "f", size = [9, 7], style = "glow" }
        [skeleton.dolls."doll{n}"]
        range = [0, 1]
        json = "{n}"
        bones = [{ name = "post", at = [0, 5], pivot = [0, 20], picture = { style = "fill", size = [10, 20] } }]
        movements.slide.poses = [{ time = 0 }, { time = 0.5, post = { x = 30 }, marker = "there" }])"}},
                                 out.path());
    ASSERT_THAT(outcome.errors, IsEmpty());
    // The engine looks for files under the fixture's own asset folder, so the result is copied
    // there before anything is loaded.
    std::filesystem::copy(out / "assets", assets.path(), std::filesystem::copy_options::recursive);

    const Frames frames = readSheet("movie/fade.plist");
    EXPECT_EQ(frames.size(), 12U);
    // Frame numbers start at 1 and are padded to two digits.
    EXPECT_TRUE(frames.contains("f_01.png") && frames.contains("f_12.png"));

    for (const auto& [name, form] : {std::pair{"doll0", ".xml"}, std::pair{"doll1", ".ExportJson"}}) {
        ASSERT_TRUE(SkeletonCache::fun_Instance().load(std::string("dolls/") + name + form));
        auto& doll = scene().add<Skeleton>(name);
        std::vector<std::string> markers;
        doll.onMarker = [&](const std::string& marker) { markers.push_back(marker); };
        doll.play("slide");
        wait(1);
        // The marker has to arrive exactly once.
        EXPECT_THAT(markers, ElementsAre("there"));
        // The bone stands at [0, 5] and the last pose moves it by x = 30, so the 10 by 20 picture
        // ends at (30, 5). This holds only if the doll rests in its last pose.
        EXPECT_EQ(doll.localBounds(), (Rect{30, 5, 10, 20}));
    }
}

} // namespace
} // namespace qm
