/*
 * Plays the veteran against the campaign calls of the server, checking the order in which sections
 * are listed and how spent attempts of a sub section are bought back within a day's allowance.
 */
#include "tests/support/ServerTest.h"

namespace qm::server {
namespace {

using namespace NetModule;

class CampaignModuleTest : public ServerTest {
protected:
    // Asks the server afresh on each call, and gives an empty value when the section isn't listed.
    Value rowOf(int sectionId) {
        const Value reply = call(home::player);
        for (const Value& row : reply["tasks"].items()) {
            if (row.column(1) == sectionId)
                return row;
        }
        return {};
    }
};

TEST_F(CampaignModuleTest, ListsTheReachedSectionsInTheOrderOfTheCampaign) {
    logIn("veteran", {{"mainWins", 11}});
    std::vector<int> ids;
    const Value reply = call(home::player);
    for (const Value& row : reply["tasks"].items())
        ids.push_back(row.column(1).toInt());
    EXPECT_EQ(ids, (std::vector{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1101, 1011, 1012}));
}

TEST_F(CampaignModuleTest, SellsAttemptsBackAtRisingPricesUpToTheDailyAllowance) {
    logIn("veteran", {{"subWins", 1}, {"vipLevel", 2}, {"money", 500}, {"energy", 200}});
    const Value section{{"sectionId", 2001}};
    const auto useUp = [&] { call(combat::sweep, {{"sectionId", 2001}, {"num", 3}}); };
    EXPECT_TRUE(refuses(task::reset, section, "已满"));
    EXPECT_TRUE(refuses(task::reset, {{"sectionId", 1101}}, "支线"));

    useUp();
    // The first reset costs 20 (500 to 480) and the second 50 (480 to 430); a third is refused.
    EXPECT_EQ(call(task::reset, section)["money"], 480);
    useUp();
    EXPECT_EQ(call(task::reset, section)["money"], 430);
    useUp();
    EXPECT_TRUE(refuses(task::reset, section, "已用完"));
    EXPECT_EQ(rowOf(2001), Value::row(2001, 3, 1, 0, 2));

    advance(24 * 3600);
    books();
    // A day later the three attempts are back and the count of resets has gone from 2 to 0.
    EXPECT_EQ(rowOf(2001), Value::row(2001, 3, 1, 3, 0));
}

} // namespace
} // namespace qm::server
