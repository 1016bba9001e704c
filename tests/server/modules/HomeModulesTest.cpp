/*
 * Tests the home actions, which buy energy and change the name, signature and portrait, and the
 * gold hand, which turns money into gold. Each test logs in a prepared player, makes calls whose
 * money and counts carry over from one to the next, and checks replies, refusal messages and the
 * books.
 */
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

using HomeModulesTest = ServerTest;
using namespace NetModule;

TEST_F(HomeModulesTest, EnergyCostsMoreEachTimeUpToTheDaysLimit) {
    logIn("veteran", {{"vipLevel", 1}, {"money", 250}, {"energy", 0}});
    // The prices are 50, 50 and 100. A day later the first price applies again and takes the last
    // 50, so the final refusal is about money and not the count.
    for (const int left : {200, 150, 50})
        EXPECT_EQ(call(home::energy)["money"], left);
    EXPECT_TRUE(refuses(home::energy, {}, "次数"));
    advance(86400);
    EXPECT_EQ(call(home::energy), (Value{{"money", 0}, {"resetNum", 1}, {"energy", 480}}));
    EXPECT_TRUE(refuses(home::energy, {}, "黄金不足"));
}

TEST_F(HomeModulesTest, TheProfileChangesAndARefusedNameCostsNothing) {
    const Value hero = logIn("veteran")["cards"].column(2);
    for (const char* refused : {"小帆", "海,老板", "海:老板", "海 老板"})
        EXPECT_TRUE(refuses(home::nickname, {{"nickname", refused}}));
    const Value suggested = call(home::nicknameBegin)["nicknames"].column(1);
    // One rename is paid for here; a charge for any of the four names refused above would leave
    // less than 4750.
    EXPECT_EQ(call(home::nickname, {{"nickname", suggested}})["money"], 4750);
    EXPECT_TRUE(refuses(home::sign, {{"sign", std::string(21 * 3, 'x').substr(0, 21)}}));
    // As the profile's editor refuses them: no signature at all, and one that turns the line around.
    EXPECT_TRUE(refuses(home::sign, {{"sign", ""}}, "1-20字"));
    EXPECT_TRUE(refuses(home::sign, {{"sign", "和气\u202E生财"}}, "不能使用的字符"));
    call(home::sign, {{"sign", "和气生财"}});
    EXPECT_TRUE(refuses(home::head, {{"cardId", 99999}}));
    EXPECT_TRUE(refuses(home::head, {{"cardId", hero.column(1).toString()}, {"pic", "5,114"}})) << "a card as text";
    EXPECT_TRUE(refuses(home::sign, {{"sign", 1}})) << "a signature as a number";
    EXPECT_TRUE(refuses(home::nickname, {{"nickname", 7}})) << "a name as a number";
    call(home::head, {{"cardId", hero.column(1)}, {"pic", "5,114"}});

    EXPECT_EQ(call(home::player)["sign"], "和气生财");
    const Value account = books()["account"];
    EXPECT_EQ(account["nickname"], suggested);
    EXPECT_EQ(account["picTag"], "3,17");
}

TEST_F(HomeModulesTest, ANameOrSignatureOfEmojiIsKeptAsTypedOrRefusedWhole) {
    logIn("veteran");
    // No name holds what shows nothing by itself, as the joiner of a family or the selector of a red heart.
    for (const char* refused : {"👨‍👩老板", "❤️老板"})
        EXPECT_TRUE(refuses(home::nickname, {{"nickname", refused}}, "不能使用")) << refused;
    call(home::nickname, {{"nickname", "👍🏽❤老板"}});
    const std::string family = "👨‍👩‍👧‍👦"; // 7 characters
    EXPECT_TRUE(refuses(home::sign, {{"sign", family + family + family}}, "太长"));
    // This makes 7 + 7 + 1 + 2 + 1 = 18 characters, within the limit of 20 that three families
    // pass with 21. The joiners and selectors refused in a name are kept in a signature.
    const std::string sign = family + family + "\u20E3🇨🇳\uFE0F";
    call(home::sign, {{"sign", sign}});

    EXPECT_EQ(call(home::player)["sign"], sign);
    EXPECT_EQ(books()["account"]["nickname"], "👍🏽❤老板");
}

TEST_F(HomeModulesTest, TheGoldHandPaysItsResultsAndARunIsAllOrNothing) {
    logIn("veteran", {{"vipLevel", 0}, {"level", 10}, {"money", 15}, {"gold", 0}});
    EXPECT_TRUE(refuses(goldHand::getGold, {{"tag", 3}}));
    EXPECT_TRUE(refuses(goldHand::getGold, {{"tag", "1"}})) << "a tag as text";
    EXPECT_TRUE(refuses(goldHand::getGold, {{"tag", 2}}, "黄金不足"));

    const Value used = call(goldHand::getGold, {{"tag", 1}});
    const Value result = used["resultData"].column(1);
    EXPECT_EQ(result.column(2), 210 * 104 * result.column(3).toInt());
    // The player began with 0 gold, so his new total equals the one result.
    EXPECT_EQ(used["gold"], result.column(2));
    EXPECT_EQ(used["money"], 5);
    EXPECT_EQ(books()["account"]["goldHandCanUseNum"], 1);

    withPlayer([](Player player) { player.account().money = 100; });
    // One use is left, so a run with tag 2 yields a single result even though there is money for
    // more.
    EXPECT_EQ(call(goldHand::getGold, {{"tag", 2}})["resultData"].items().size(), 1U);
    EXPECT_TRUE(refuses(goldHand::getGold, {{"tag", 1}}, "次数"));
}

} // namespace
} // namespace qm::server
