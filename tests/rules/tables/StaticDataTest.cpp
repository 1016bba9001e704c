/*
 * Loads small SQLite files into StaticData and checks how rows, texts and references come out.
 * Tests of the load write a real file in a temporary folder, while the parsing tests put rows
 * straight into the tables. References to rows are taken before a load or a parse and read after
 * it, so the tests also fix how long a row lives and that parsed values appear in the row itself.
 */
#include "rules/tables/StaticData.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qm {
namespace {

class StaticDataTest : public testing::Test {
protected:
    /// Runs the statements, and then adds an empty table for each that they did not make.
    void makeFile(std::string sql, const std::string& afterwards = "") {
        // A missing table makes the load fail, so each table gets at least an empty one. Those
        // that the test created keep their own columns. The statements in afterwards run last and
        // can remove a table again.
        data.forEachTable([&]<class Row>(Table<Row>&) {
            sql += ";CREATE TABLE IF NOT EXISTS " + std::string(Row::table) + " (sysId)";
        });
        sql += ";" + afterwards;
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The file is closed before the load opens it by itself.
        sqlite3_close(database);
    }

    TempDir folder;
    std::filesystem::path file = folder / "1.mp3";
    StaticData data;
};

TEST_F(StaticDataTest, ReadsColumnsByNameWhateverTheirCaseOrderOrType) {
    makeFile("CREATE TABLE tbl_b_card (backGround, unknown, SYSID, power, star, cardMark, coordinate);"
             "INSERT INTO tbl_b_card VALUES ('story', 1, 9, '2.5', '3', 9.0, '75,90'), (NULL, 1, 4, 7, NULL, 4, '75');"
             "CREATE TABLE tbl_b_broken (sysId, slaveCard6, skill1); INSERT INTO tbl_b_broken VALUES (9, 2006, 11)");
    ASSERT_EQ(data.fun_LoadData(file), std::nullopt);

    const CardRow& card = *data.fun_GetDataById<Native::Card>(9);
    // Numbers stored as text are converted, and the real 9.0 becomes the text 9 without a
    // fraction.
    EXPECT_EQ(std::tie(card.background, card.power, card.star, card.cardMark), std::tuple("story", 2.5, 3, "9"));
    EXPECT_EQ(card.coordinateCalc, Vec2(75, 90));
    // Rows are ordered by id, so 4 comes first although it was inserted second. NULL reads as
    // empty text or 0, and a coordinate with one number as the default point.
    const CardRow& first = *data.CardData.begin();
    EXPECT_EQ(std::tie(first.sysId, first.background, first.star), std::tuple(4, "", 0));
    EXPECT_EQ(first.coordinateCalc, Vec2());
    EXPECT_EQ(data.BrokenData.at(9).slaveCard[6], 2006);
    EXPECT_EQ(data.BrokenData.at(9).skill[1], 11);
    EXPECT_EQ(data.CardData.find(5), nullptr);
}

TEST_F(StaticDataTest, AMissingTableEndsTheLoadAndOldRowsStayValid) {
    // The long name lives outside the string object, so a reference to a freed row would not go on
    // working by chance.
    const CardRow& oldCard = data.CardData.put({.sysId = 1, .name = "a name too long to be stored in place"});
    data.TaskData.put({.sysId = 5});
    makeFile("CREATE TABLE tbl_b_card (sysId, name); INSERT INTO tbl_b_card VALUES (1, 'new')", "DROP TABLE tbl_b_vip");

    EXPECT_NE(data.fun_LoadData(file).value_or("").find("tbl_b_vip"), std::string::npos);
    // Tables read before the failure keep their new rows. The task table comes out with its old
    // row, although the file holds an empty one.
    EXPECT_EQ(data.CardData.at(1).name, "new");
    EXPECT_EQ(oldCard.name, "a name too long to be stored in place");
    EXPECT_TRUE(data.TaskData.find(5));
}

TEST_F(StaticDataTest, ReportsAFileThatIsAbsentOrNoDatabase) {
    EXPECT_TRUE(data.fun_LoadData(file));
    // SQLite creates a missing file by default, and the load must not leave one behind.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(data.fun_LoadData(folder.write("2.mp3", std::string(4096, 'x'))));
}

TEST_F(StaticDataTest, ExpandsBattleBackgrounds) {
    const CombatSceneRow& scene = data.CombatSceneData.put({.sysId = 1,
                                                            .nearscene = "12,5,8,1",
                                                            .midscene = "13,0,8,1",
                                                            .farscene = "0",
                                                            .nearlocation = "100,200",
                                                            .midlocation = "1,2"});
    // Parsing fills the rows in place, so the reference taken above sees the result.
    data.fun_ParseData();
    const auto numbers = [](const SceneDepth& d) {
        return std::array{d.picId, d.effectId, d.effectLength, d.effectLoop};
    };
    EXPECT_EQ(numbers(scene.near), (std::array{12, 5, 8, 1}));
    // An effect id of 0 clears the length and the loop, and the layer gets no location even though
    // one is given.
    EXPECT_EQ(numbers(scene.mid), (std::array{13, 0, 0, 0}));
    EXPECT_EQ(numbers(scene.far), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(scene.near.location, Vec2(100, 200));
    EXPECT_EQ(scene.mid.location, std::nullopt);
}

TEST_F(StaticDataTest, ParsesPlacesRoadsAndDrops) {
    EXPECT_EQ(StaticData::loadChapter({.line = "(120,340)"}), Vec2(120, 340));
    for (const char* malformed : {"120,340", "(1,2)(3,4)", "(7)", "(", ""}) {
        EXPECT_EQ(StaticData::loadChapter({.line = malformed}), Vec2()) << malformed;
    }

    const PropsRow& prop = data.PropsData.put({.sysId = 1001});
    const SectionRow& section =
        data.SectionData.put({.sysId = 3, .chapterId = 1, .line = "(1,2):(x):(5,6)", .idrop = "1,1001;3,20;9,7;4"});
    data.SectionData.put({.sysId = 4, .chapterId = 1});
    // A malformed point becomes (0,0) instead of being left out, so the points behind it keep
    // their places.
    EXPECT_EQ(StaticData::loadSection(section), (std::vector<Vec2>{{1, 2}, {0, 0}, {5, 6}}));
    // The map holds the first point of each section, and (0,0) for one without a line.
    EXPECT_EQ(data.getSectionPointsByChapterId(1), (std::map<int, Vec2>{{3, {1, 2}}, {4, {0, 0}}}));
    const std::vector<Drop>& drops = data.loadSectionDrop(section);
    // The entry 4 has no id and is skipped. Card 20 has no row and gives a null pointer, while the
    // unknown kind 9 keeps its drop without data.
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(std::get<const PropsRow*>(drops[0].data), &prop);
    EXPECT_EQ(std::get<const CardRow*>(drops[1].data), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(drops[2].data));
}

} // namespace
} // namespace qm
