/*
 * Plays battles against a small campaign made for these tests, so that energy, drops, gold and the
 * opening of sections can be worked out by hand. A battle takes two calls: the start spends the
 * energy and gives out an id, and the result must bring that id back to be paid. Sweeps skip the
 * battle for sections won with three stars. Each test begins with enter, which puts the campaign
 * in place before the server runs and clears what the veteran had already won.
 */
#include "server/ledger/Campaign.h"
#include "server/ledger/Stage.h"
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

namespace combat = NetModule::combat;

/// Three main chapters of two sections and a resource section (11, 12, 13; 21, ...), and two sub chapters of one (51,
/// 61).
void putCampaign(Content& content) {
    // The shipped chapters and sections are emptied first, so that no others can open or be listed
    // beside the ones made here.
    content.data.ChapterData = {};
    content.data.SectionData = {};
    content.data.FuturesGoodsData.put({.sysId = 2});
    Value stages = Value::array();
    const auto addChapter = [&](int id, ChapterType line, int number, int sections) {
        // The level a chapter asks for is five times its number, so the second main chapter asks
        // for level 10.
        content.data.ChapterData.put({.sysId = id, .type = line, .chapterNo = number, .difficult = number * 5});
        for (int no = 1; no <= sections; ++no) {
            content.data.SectionData.put({.sysId = id * 10 + no,
                                          .chapterId = id,
                                          .sectionNo = no,
                                          .type = no == 3 ? 1 : 0,
                                          .count = 2,
                                          .needEnergy = 2,
                                          .idrop = "1,1031;4,2205;3,10016;5,2;1,404",
                                          .boss = 20011});
            // Each section has four rivals in two waves. The gold of 1003 doesn't divide evenly
            // among them (4 * 250 leaves 3), so a split that lost the remainder would show in the
            // total.
            stages.push(Stage{.sectionId = id * 10 + no,
                              .waves = {{20001, 20003}, {20002, 20011}},
                              .gold = 1003,
                              .cardExp = 10,
                              .sweepProps = {{1032, 1}}});
        }
    };
    for (int number = 1; number <= 3; ++number)
        addChapter(number, ChapterType::Main, number, 3);
    addChapter(5, ChapterType::Sub, 1, 1);
    addChapter(6, ChapterType::Sub, 2, 1);
    content.settings.set("stages", stages);
}

class CombatModuleTest : public ServerTest {
protected:
    // The campaign and the changes to the seed go in while the server starts, because the
    // veteran's books are made from them at login. His progress is cleared afterwards, which
    // leaves section 11 as the one section open.
    void enter(const Value& changes = Value::object()) {
        start([&](Content& content) {
            putCampaign(content);
            drive::changeSeed(content, "veteran", changes);
        });
        logIn("veteran");
        withPlayer([](Player player) { player.state<Campaign>() = {}; });
    }

    // Positions are a text of card places joined by commas, and a member id of 0 hires nobody.
    static Value team(int sectionId, std::string positions = "1,2", int memberId = 0) {
        return {{"sectionId", sectionId}, {"memberId", memberId}, {"positions", positions}};
    }

    // Plays a whole battle: the id from the start is what lets the result be paid.
    Value win(int sectionId, int star = 3) {
        const Value id = call(combat::ready, team(sectionId))["id"];
        return call(combat::result, {{"sectionId", sectionId}, {"star", star}, {"id", id}});
    }

    // Keeps the order of the section table, so the last id is the furthest section of the sub line
    // once one is open.
    std::vector<int> reached() {
        std::vector<int> ids;
        withPlayer([&](Player player) {
            for (const SectionRow& section : data().SectionData) {
                if (hasReached(player, section))
                    ids.push_back(section.sysId);
            }
        });
        return ids;
    }
};

TEST_F(CombatModuleTest, AWinPaysOnceWhatTheRivalsCarried) {
    enter();
    const Value before = books()["account"];
    const Value battle = call(combat::ready, team(11));
    EXPECT_EQ(battle["energy"].toInt(), before["energy"].toInt() - 2);
    int boxes = 0;
    Amount coins = 0;
    // Adds up what the rivals were sent out with; the result must pay exactly this.
    for (const Value& wave : battle["npcCardList"].items()) {
        for (const Value& row : wave.column(2).items()) {
            boxes += CombatPVECardEntity::init(row).dropBox;
            coins += CombatPVECardEntity::init(row).dropGold;
        }
    }
    EXPECT_EQ(std::tuple(boxes, coins), std::tuple(4, 1003));

    const Value report{{"sectionId", 11}, {"star", 2}, {"id", battle["id"]}};
    // A wrong section, four stars or a number sent as text is refused without ending the battle,
    // so the correct report is still paid afterwards.
    EXPECT_TRUE(refuses(combat::result, Value(report).set("sectionId", 12)));
    EXPECT_TRUE(refuses(combat::result, Value(report).set("star", 4)));
    for (const char* field : {"sectionId", "star", "id"})
        EXPECT_TRUE(refuses(combat::result, Value(report).set(field, report[field].toString()))) << field << " as text";
    const Value won = call(combat::result, report);
    // Each box becomes one entry in one of the four lists.
    EXPECT_EQ(won["props"].size() + won["equips"].size() + won["fragments"].size() + won["futures"].size(), boxes);
    EXPECT_EQ(won["combatCards"].size(), 2);
    EXPECT_TRUE(refuses(combat::result, report, "已经结束"));
    // Compared after the second report was refused, so gold paid twice would show here.
    EXPECT_EQ(books()["account"]["gold"].toInt64(), before["gold"].toInt64() + coins);
}

TEST_F(CombatModuleTest, AStartIsCheckedAndARefusalCostsNothing) {
    enter({{"level", 7}, {"exp", 0}, {"energy", 5}});
    EXPECT_TRUE(refuses(combat::ready, team(404)));
    EXPECT_TRUE(refuses(combat::ready, team(12), "尚未开启"));
    // No card, the same card twice, a place that holds none, and six cards.
    for (const char* positions : {"", "1,1", "1,404", "1,2,3,4,5,6"})
        EXPECT_TRUE(refuses(combat::ready, team(11, positions))) << positions;
    const std::pair<const char*, Value> mistyped[] = {{"sectionId", "11"}, {"memberId", "0"}, {"positions", 1}};
    for (const auto& [field, value] : mistyped)
        EXPECT_TRUE(refuses(combat::ready, team(11).set(field, value))) << field << " of another type";
    win(11);
    win(12);
    // Section 12 is won, so the level is what stands in the way: chapter 2 asks for 10 and the
    // veteran has 7.
    EXPECT_TRUE(refuses(combat::ready, team(21), "10级"));
    EXPECT_TRUE(refuses(combat::ready, team(11), "体力"));
    // Two wins at 2 energy each take 5 down to 1; the refused starts took nothing.
    EXPECT_EQ(books()["account"]["energy"], 1);
}

TEST_F(CombatModuleTest, SectionsOpenAsOnTheClientAndAttemptsComeBackEachDay) {
    using Ids = std::vector<int>;
    enter();
    EXPECT_EQ(reached(), (Ids{11}));
    win(11);
    EXPECT_EQ(reached(), (Ids{11, 12, 13}));
    win(13);
    EXPECT_EQ(reached(), (Ids{11, 12, 13})) << "a resource section opens nothing";
    // With both ordinary sections of all three main chapters won, the first sub section opens. The
    // resource sections 23 and 33 aren't needed for that.
    for (int id : {12, 21, 22, 31, 32})
        win(id);
    EXPECT_EQ(reached().back(), 51);
    win(51);
    EXPECT_EQ(reached().back(), 61);

    call(combat::ready, team(51)); // Lost: no attempt is spent.
    // The second win uses up the section's count of 2. Had the lost battle above been counted,
    // this start would already be refused.
    win(51);
    EXPECT_TRUE(refuses(combat::ready, team(51), "次数不足"));
    advance(24 * 3600);
    books();
    win(51);
}

TEST_F(CombatModuleTest, ASweepNeedsThreeStarsAndPaysForTheScrollsItLacks) {
    enter({{"money", 9}, {"props", {{"1103", 2}}}});
    const Value ten{{"sectionId", 11}, {"num", 10}};
    win(11, 3);
    // A later win with two stars takes the right to sweep away again, so the section has to be won
    // with three once more.
    win(11, 2);
    EXPECT_TRUE(refuses(combat::sweep, ten, "三星"));
    win(11, 3);
    EXPECT_TRUE(refuses(combat::sweep, {{"sectionId", 11}, {"num", "10"}}));
    const Value swept = call(combat::sweep, ten);
    // Ten sweeps need ten scrolls. Two are in the bag and the other eight cost 1 each, so 9
    // becomes 1.
    EXPECT_EQ(swept["money"], 1);
    EXPECT_EQ(swept["rewards"].size(), 10);
    EXPECT_EQ(swept["extraProps"].column(1).column(3), 10);
    // Two more sweeps would need two more scrolls, and the money left buys one.
    EXPECT_TRUE(refuses(combat::sweep, {{"sectionId", 11}, {"num", 2}}));
}

TEST_F(CombatModuleTest, AnotherPlayersLeaderIsHiredOnceADay) {
    enter();
    const Value offer = call(combat::helper)["helper"].column(1);
    const Amount gold = books()["account"]["gold"].toInt64();
    // One card of his own goes first, so the hired leader stands second in the list of the
    // player's cards.
    const Value battle = call(combat::ready, team(11, "1", offer.column(1).toInt()));
    EXPECT_EQ(battle["playerCardList"].column(2).column(1), offer.column(2));
    // The hire is paid in gold, and the price follows from the level of the hired card.
    EXPECT_EQ(battle["gold"].toInt64(), gold - data().CardLevelData.at(offer.column(3).toInt()).needGold);
    // The last column of the offer marks him as hired for the day.
    EXPECT_EQ(call(combat::helper)["helper"].column(1).column(6), 1);
    EXPECT_TRUE(refuses(combat::ready, team(11, "1", offer.column(1).toInt()), "雇佣过"));
    EXPECT_TRUE(refuses(combat::ready, team(11, "1", caller->memberId())));
}

} // namespace
} // namespace qm::server
