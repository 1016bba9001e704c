/*
 * Follows companies through founding, applications, ranks, donations, notices and leaving, with a
 * president, an officer and a clerk who each talk to the server through a caller of their own.
 * Most tests found a company first and, where members are needed, let the two others join. Some
 * answers say no through a type other than 0 in a normal reply, while others are refused with an
 * error code, and the tests tell the two apart. The tests of the town's own companies start their
 * servers with a single act switched on. The last test opens one database twice, to check that
 * companies kept in the older form are moved.
 */
#include "server/ledger/Company.h"
#include "tests/support/Repeated.h"
#include "tests/support/ServerTest.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace qm::server {
namespace {

namespace company = NetModule::company;
namespace chat = NetModule::chat;

// In seconds, the unit in which the test clock is moved.
constexpr double kDay = 24 * 3600;

/// Beside the veteran, who founds the company, two more players of the same means.
class CompanyModule : public ServerTest {
protected:
    // The two others are copies of the veteran's seed under new nicknames, so they own as much as
    // he does. The seeds must be there before the server runs, since the logins below make the
    // players from them.
    void SetUp() override {
        start([](Content& content) {
            Value& players = content.settings.edit("players");
            for (const auto& [account, nickname] : {std::pair{"officer", "阿副"}, std::pair{"clerk", "小员"}})
                players.set(account, Value(players["veteran"]).set("nickname", nickname));
        });
        logIn("veteran");
        officer.emplace(**server);
        clerk.emplace(**server);
        officerId = officer->logIn("officer", server->firstZone())["account"]["memberId"].toInt();
        clerkId = clerk->logIn("clerk", server->firstZone())["account"]["memberId"].toInt();
    }

    // The caller becomes president of the new company, whose id is returned. A type other than 0
    // means that nothing was founded, and it fails the test here with the whole reply printed.
    int found(const std::string& name = "海鸥贸易") {
        const Value created = call(company::create, {{"companyName", name}});
        EXPECT_EQ(created["type"], 0) << created;
        return created["companyId"].toInt();
    }

    /// The officer and the clerk join, and the officer is made an officer.
    void staff(int companyId) {
        // The order matters: a player must have applied before he can be taken, and be a member
        // before he can be given a rank.
        for (drive::Caller* member : {&*officer, &*clerk})
            member->call(company::join.name, {{"companyIds", std::to_string(companyId)}});
        call(company::add_player,
             {{"memberIds", std::to_string(officerId) + "," + std::to_string(clerkId)}, {"type", 1}});
        call(company::manager, {{"playerCompanyId", officerId}, {"type", 2}});
    }

    // The counterpart of refuses for the other callers. It attempts the call, so an error comes
    // back as a reply, and a code above 100 counts as a refusal; the reply is printed when the
    // check fails.
    testing::AssertionResult refusesTo(drive::Caller& who, NetAction action, const Value& fields) {
        const Value reply = who.attempt(action.name, fields);
        return testing::AssertionResult(reply["code"].toInt() > 100) << action.name << " was answered with " << reply;
    }

    std::optional<drive::Caller> officer;
    std::optional<drive::Caller> clerk;
    int officerId = 0;
    int clerkId = 0;
};

TEST_F(CompanyModule, FoundingChargesTheConditionsAndRefusesNamesThatShowBadlyOrLookTaken) {
    // One short of the 50000 gold that founding costs; with 60000 the founder keeps 10000.
    withPlayer([](Player player) { player.account().gold = 49999; });
    EXPECT_TRUE(refuses(company::create, {{"companyName", "海鸥贸易"}}, "金币不足"));
    withPlayer([](Player player) { player.account().gold = 60000; });
    // Among them are an empty name, spaces at either end, a control character that turns the text,
    // a tab and a name of nine characters.
    for (const char* name : {"", " 海鸥", "海鸥 ", "海\u202e鸥", "海鸥\t", "九个字的公司名称啊", "潮汐船运"})
        EXPECT_TRUE(refuses(company::create, {{"companyName", name}})) << name;
    // As the founding view words them.
    EXPECT_TRUE(refuses(company::create, {{"companyName", ""}}, "公司名字不能为空"));
    EXPECT_TRUE(refuses(company::create, {{"companyName", "海鸥 贸易"}}, "公司名字不能有空格"));
    const Value created = call(company::create, {{"companyName", "abc"}});
    ASSERT_EQ(created["type"], 0);
    EXPECT_EQ(created["gold"], 10000);
    EXPECT_EQ(created["money"], 5000 - 50);
    EXPECT_EQ(created["player"].column(1), 1);
    EXPECT_EQ(created["company"]["name"], "abc");
    EXPECT_EQ(books()["account"]["companyId"], created["companyId"]);
    // A player who already has a company gets a normal reply of type 1, not an error.
    EXPECT_EQ(call(company::create, {{"companyName", "又一家"}})["type"], 1);
    // Wide capitals look like the "abc" that is taken, so names are compared without regard to
    // width and case.
    EXPECT_TRUE(refusesTo(*officer, company::create, {{"companyName", "ＡＢＣ"}}));
    EXPECT_EQ(call(company::main)["company"]["memberAmount"], 1);
}

TEST_F(CompanyModule, ApplicationsWaitNewestFirstAndLapseWhenOneIsTaken) {
    const int own = found();
    const Value offered = officer->call(company::list.name);
    ASSERT_GE(offered["companys"].size(), 2);
    // The list may hold the new company in either of its first two places, so the one that isn't
    // the caller's is picked.
    const int other = offered["companys"].column(1)["id"].toInt() == own ? offered["companys"].column(2)["id"].toInt()
                                                                         : offered["companys"].column(1)["id"].toInt();
    // One call can apply to several companies. The answer of 0 means that he belongs to none yet.
    EXPECT_EQ(officer->call(company::join.name,
                            {{"companyIds", std::to_string(own) + "," + std::to_string(other)}})["companyId"],
              0);
    // A company he has applied to is no longer offered to him.
    const Value still = officer->call(company::list.name)["companys"];
    for (const Value& listed : still.items())
        EXPECT_TRUE(listed["id"] != own && listed["id"] != other) << listed;
    // The clerk applies after the officer and so stands first among the applicants.
    clerk->call(company::join.name, {{"companyIds", std::to_string(own)}});

    const Value applicants = call(company::add_player_list);
    EXPECT_EQ(applicants["addPlayerCount"], 2);
    EXPECT_EQ(applicants["addPlayers"].column(1).column(1), clerkId);
    EXPECT_EQ(applicants["addPlayers"].column(2).column(1), officerId);
    EXPECT_EQ(call(company::main)["addPlayerCount"], 2);

    const Value taken = call(company::add_player, {{"memberIds", std::to_string(officerId)}, {"type", 1}});
    EXPECT_EQ(taken["type"], 0);
    EXPECT_EQ(taken["memberAmount"], 2);
    EXPECT_EQ(officer->takePushes(chat::company_update_inform.name).back()["companyId"], own);
    // Taking a player who is already in answers as a success, so a repeated press does no harm.
    EXPECT_EQ(call(company::add_player, {{"memberIds", std::to_string(officerId)}, {"type", 1}})["type"], 0);
    EXPECT_EQ(officer->call(company::send_companyId.name)["companyId"], own);
    // A member who applies elsewhere is simply told the company he is in.
    EXPECT_EQ(officer->call(company::join.name, {{"companyIds", std::to_string(other)}})["companyId"], own);

    // The other company no longer finds the officer among its applicants.
    call(company::add_player, {{"memberIds", std::to_string(clerkId)}, {"type", 2}});
    // Turning the same applicant down twice is answered like the first time.
    EXPECT_EQ(call(company::add_player, {{"memberIds", std::to_string(clerkId)}, {"type", 2}})["type"], 0);
    EXPECT_EQ(call(company::add_player_list)["addPlayers"].size(), 0);
    EXPECT_EQ(clerk->call(company::send_companyId.name)["companyId"], 0);
}

TEST_F(CompanyModule, AFullCompanyRefusesApplicationsAndNewMembers) {
    const int own = found();
    // He has to apply before the company fills up, because a full one refuses applications as
    // well.
    clerk->call(company::join.name, {{"companyIds", std::to_string(own)}});
    (*server)->transact([&](World& world) {
        Firm& firm = world.books.open<Firm>(own);
        // Copies of the president fill the remaining places, which saves logging in that many
        // players. A new company's limit is 10, as the member count below shows.
        firm.members.resize(memberLimitOf(world, firm), firm.members.front());
    });
    const Value full = call(company::add_player, {{"memberIds", std::to_string(clerkId)}, {"type", 1}});
    EXPECT_EQ(full["type"], 2);
    EXPECT_EQ(full["memberAmount"], 10);
    EXPECT_TRUE(refusesTo(*officer, company::join, {{"companyIds", std::to_string(own)}}));
}

TEST_F(CompanyModule, OnlyThePresidentManagesMembersAndOnlyRanksOneAndTwoTakeApplicants) {
    const int own = found();
    staff(own);
    // Kept to compare with later: after all the refused orders the list must still be the same.
    const Value members = call(company::member_list)["playerCompanys"];
    ASSERT_EQ(members.size(), 3);
    EXPECT_EQ(members.column(2).column(7), 2);
    EXPECT_EQ(members.column(3).column(7), 3);

    // Another company, whose president is the first of the town's list.
    const int elsewhere = clerk->call(company::list.name)["companys"].column(1)["id"].toInt();
    ASSERT_NE(elsewhere, own);
    const int me = caller->memberId();
    // The president, a fellow member and a player outside the company, each with the three orders,
    // make nine attempts by the officer.
    for (const int target : {me, clerkId, 1})
        for (const int order : {1, 2, 3})
            EXPECT_TRUE(refusesTo(*officer, company::manager, {{"playerCompanyId", target}, {"type", order}}));
    // Even the president can't dismiss himself, nor a player who isn't in his company.
    EXPECT_TRUE(refuses(company::manager, {{"playerCompanyId", me}, {"type", 1}}));
    EXPECT_TRUE(refuses(company::manager, {{"playerCompanyId", 1}, {"type", 1}}));
    EXPECT_EQ(call(company::member_list)["playerCompanys"], members);

    EXPECT_EQ(officer->call(company::add_player_list.name)["addPlayers"].size(), 0);
    EXPECT_TRUE(refusesTo(*clerk, company::add_player_list, {}));
    // A clerk who tries to take applicants gets a normal reply of type 1, whereas the list, the
    // logo and the level are refused with an error.
    EXPECT_EQ(clerk->call(company::add_player.name, {{"memberIds", "1"}, {"type", 1}})["type"], 1);
    EXPECT_TRUE(refusesTo(*clerk, company::logo, {{"image", 3}}));
    EXPECT_TRUE(refusesTo(*clerk, company::levelup, {}));

    const Value dismissed = call(company::manager, {{"playerCompanyId", clerkId}, {"type", 1}});
    EXPECT_EQ(dismissed["memberAmount"], 2);
    // The dismissed clerk is told at once by a push that he now belongs to no company.
    EXPECT_EQ(clerk->takePushes(chat::company_update_inform.name).back()["companyId"], 0);
    // The main view still answers a player without a company, with an empty name.
    EXPECT_EQ(clerk->call(company::main.name)["company"]["name"], "");
    EXPECT_EQ(call(company::member_info, {{"playerCompanyId", officerId}})["playerCompanyInfo"].column(1), officerId);
    EXPECT_TRUE(refuses(company::member_info, {{"playerCompanyId", clerkId}}));
}

TEST_F(CompanyModule, DonationsStopAtTheDaysCapAndTiersPayOnceWhenReached) {
    found();
    EXPECT_TRUE(refuses(company::get_donate, {{"giftId", 7101}, {"index", 1}}, "不够"));
    EXPECT_TRUE(refuses(company::contribution, {{"type", "1"}})) << "a kind as text";
    // Kind 1 costs 10000 gold and gives 100, both to the player's count for the day and to the
    // company's funds. The gold also shows the 50000 paid for founding.
    const Value first = call(company::contribution, {{"type", 1}});
    EXPECT_EQ(first["contribution"], 100);
    EXPECT_EQ(first["circulatingMoney"], 100);
    EXPECT_EQ(first["gold"], 500000 - 50000 - 10000);
    call(company::contribution, {{"type", 3}});
    call(company::contribution, {{"type", 4}});
    // Kind 2 gives 500, which with the first 100 and the 1800 of kinds 3 and 4 makes 2400.
    call(company::contribution, {{"type", 2}});
    // 2400 made; one more of the largest would pass 3000.
    EXPECT_TRUE(refuses(company::contribution, {{"type", 4}}, "上限"));
    // The smaller kind still fits: 2400 and 500 make 2900. A refused donation therefore doesn't
    // close the day.
    const Value last = call(company::contribution, {{"type", 2}});
    EXPECT_EQ(last["circulatingMoney"], 2900);
    EXPECT_EQ(call(company::main)["player"].column(2), 2900);

    // The gift and its index must belong together, or the reward is refused. The fourth tier asks
    // for more than the 2900 given.
    EXPECT_TRUE(refuses(company::get_donate, {{"giftId", 7102}, {"index", 1}}));
    EXPECT_TRUE(refuses(company::get_donate, {{"giftId", 7104}, {"index", 4}}, "不够"));
    const Value reward = call(company::get_donate, {{"giftId", 7103}, {"index", 3}});
    EXPECT_EQ(reward["gold"], 10000);
    EXPECT_TRUE(refuses(company::get_donate, {{"giftId", 7103}, {"index", 3}}, "领过"));
    // One mark for each tier in order, so the third is set and the two below it can still be
    // claimed.
    EXPECT_EQ(call(company::main)["player"].column(4), "0,0,1,0");

    // The daily gift is apart from the tiers. Its column goes to 0 once it is taken and back to 1
    // the next day.
    EXPECT_EQ(call(company::get_gift)["gold"], 2000);
    EXPECT_TRUE(refuses(company::get_gift, {}, "明日"));
    EXPECT_EQ(call(company::main)["player"].column(3), 0);

    const Value levelled = call(company::levelup);
    EXPECT_EQ(levelled["companyLevel"], 2);
    // The level costs 2000 of the 2900 in the funds.
    EXPECT_EQ(levelled["circulatingMoney"], 900);
    EXPECT_EQ(call(company::main)["company"]["companyEXP"], 0);
    EXPECT_TRUE(refuses(company::levelup, {}, "经验不足"));

    // The new day clears the donated sum and the tier marks, so all four tiers can be earned
    // again.
    advance(kDay);
    const Value tomorrow = call(company::main)["player"];
    EXPECT_EQ(tomorrow.column(2), 0);
    EXPECT_EQ(tomorrow.column(3), 1);
    EXPECT_EQ(tomorrow.column(4), "0,0,0,0");
}

TEST_F(CompanyModule, TheLogoAndTheNoticeAreKeptAndTheLogShowsNamesAsTheyAre) {
    found();
    // The number must lie from 1 to 12, and a text that merely begins with a digit isn't taken for
    // one.
    for (const Value& image : {Value(0), Value(13), Value("3a")})
        EXPECT_TRUE(refuses(company::logo, {{"image", image}}));
    call(company::logo, {{"image", 3}});
    // As the panel weighs it: a Chinese character counts one, a letter a half.
    EXPECT_TRUE(refuses(company::set_announcement, {{"announcement", repeated("开", 31)}}, "公告长度太长"));
    // 61 letters weigh 30.5, just above the limit of 30 that 60 letters or 30 Chinese characters
    // meet exactly.
    EXPECT_TRUE(refuses(company::set_announcement, {{"announcement", std::string(61, 'a')}}));
    for (const std::string& most : {repeated("开", 30), std::string(60, 'a')})
        call(company::set_announcement, {{"announcement", most}});
    for (const char* turning : {"今晚\u202E开会", "今晚\u2066开会", "今晚\u2028开会"})
        EXPECT_TRUE(refuses(company::set_announcement, {{"announcement", turning}}, "不能使用的字符")) << turning;
    call(company::set_announcement, {{"announcement", "今晚开会"}});
    const Value kept = call(company::main)["company"];
    EXPECT_EQ(kept["image"], 3);
    EXPECT_EQ(kept["announcement"], "今晚开会");

    const Value log = call(company::event_list)["eventList"];
    // The founding, the logo and the three accepted notices make five entries, newest first;
    // refused notices leave none.
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log.column(1).column(3), "海老板修改了公司公告");
    EXPECT_EQ(log.column(5).column(3), "海老板创立了公司");
    EXPECT_EQ(log.column(1).column(1), log.column(5).column(1));
    // Braces and bars are doubled, so a name that contains them is shown as typed and can't act as
    // markup in the log's lines.
    EXPECT_EQ(plainRun("{txt=x|c=1}"), "{{txt=x||c=1}}");
}

TEST_F(CompanyModule, ANoticeOfEmojiIsKeptAsTypedOrRefusedWhole) {
    found();
    // It weighs bytes and cuts nothing: a fourth family of seven is refused whole.
    EXPECT_TRUE(
        refuses(company::set_announcement, {{"announcement", repeated("👨‍👩‍👧‍👦", 4)}}, "太长"));
    // A family takes 25 bytes in UTF-8: four people of 4 and three joiners of 3. Three make 75 and
    // pass, four make 100 and don't, while the 30 Chinese characters accepted in the test before
    // take 90.
    call(company::set_announcement, {{"announcement", repeated("👨‍👩‍👧‍👦", 3)}});
    call(company::set_announcement, {{"announcement", "👨‍👩‍👧‍👦👍🏽\u200D"}});
    EXPECT_EQ(call(company::main)["company"]["announcement"], "👨‍👩‍👧‍👦👍🏽\u200D");
}

TEST_F(CompanyModule, APresidentLeavesOnlyLastOrAfterHandingOver) {
    const int own = found();
    staff(own);
    call(company::contribution, {{"type", 1}});
    // While others remain, the president gets type 1 and stays in.
    EXPECT_EQ(call(company::out)["type"], 1);
    EXPECT_EQ(books()["account"]["companyId"], own);

    // Order 3 hands the presidency over, after which the former president may leave like anyone
    // else.
    call(company::manager, {{"playerCompanyId", officerId}, {"type", 3}});
    EXPECT_EQ(call(company::out)["type"], 0);
    EXPECT_EQ(call(company::send_companyId)["companyId"], 0);
    EXPECT_EQ(officer->call(company::main.name)["player"].column(1), 1);
    const Value rejoined = call(company::join, {{"companyIds", std::to_string(own)}});
    // He isn't let straight back in: 0 means that he has applied and waits.
    EXPECT_EQ(rejoined["companyId"], 0);

    EXPECT_EQ(clerk->call(company::out.name)["type"], 0);
    // The officer is president by now, but as the last member he can leave, and the company
    // disappears from the list with him.
    EXPECT_EQ(officer->call(company::out.name)["type"], 0);
    const Value left = clerk->call(company::list.name)["companys"];
    for (const Value& listed : left.items())
        EXPECT_NE(listed["id"], own);
}

TEST_F(CompanyModule, TheTownsCompaniesTakeThoseWhoApplyAfterAWhile) {
    const int town = clerk->call(company::list.name)["companys"].column(1)["id"].toInt();
    clerk->call(company::join.name, {{"companyIds", std::to_string(town)}});
    // No president's call is made here: the town's company takes the applicant by itself as the
    // time passes.
    advance(kDay);
    EXPECT_EQ(clerk->call(company::send_companyId.name)["companyId"], town);
    EXPECT_GT(clerk->call(company::event_list.name)["eventList"].size(), 1);
}

class TownCompanies : public ServerTest {};

TEST_F(TownCompanies, GrowByTheirMembersDonations) {
    // At each step of the town's clock, a member of one of the zone's companies donates.
    start([](Content& content) {
        // Replaces the whole table of acts, so no other act of the town runs meanwhile. At 144
        // times a day it falls due every ten minutes.
        content.settings.edit("town").set("acts", Value{{"companyDonate", Value{{"perDay", 24 * 6}}}});
    });
    logIn("rookie");
    advance(3600);
    (*server)->transact([&](World& world) {
        long long funds = 0;
        int donations = 0;
        // Sums the funds and counts the donation entries over the companies of the zone. The hour
        // has six steps and five donations are asked for, which leaves room for one step at the
        // edge.
        for (const Firm* firm : firmsOf(world, server->firstZone())) {
            funds += firm->funds;
            donations += std::ranges::count_if(
                firm->events, [](const CompanyEvent& event) { return event.text.find("捐献了") != std::string::npos; });
        }
        EXPECT_GE(donations, 5);
        // The smallest donation gives 100, so the funds must hold at least that much for each
        // entry in the log.
        EXPECT_GE(funds, donations * 100LL);
    });
}

TEST_F(TownCompanies, ApplyOnlyWithThoseOfALevelToJoinOne) {
    start([](Content& content) {
        content.settings.edit("town").set("acts", Value{{"companyApply", Value{{"perDay", 24 * 6}}}});
    });
    logIn("veteran");
    call(company::create, {{"companyName", "海鸥贸易"}});
    // Six hours hold 36 steps, of which at least 30 must have led to an application.
    advance(6 * 3600);
    const Server::TownRequests& applied = (*server)->townRequests().at(std::string(company::join.name));
    EXPECT_GE(applied.sent, 30);
    EXPECT_EQ(applied.refused, 0) << applied.because;
    // Each application sent stands as a separate entry in the veteran's list, so none was lost and
    // none came twice from the same player.
    EXPECT_EQ(call(company::add_player_list)["addPlayers"].size(), applied.sent);
}

} // namespace
} // namespace qm::server

namespace qm::server {
namespace {

TEST(CompanyPages, AZoneOfAnEarlierVersionHasItsCompaniesMovedToPagesOfTheirOwn) {
    const qm::Run run;
    // Lives outside the inner block, so the database is still there for the second server.
    const TempDir state;
    std::map<int, Value> firms;
    std::size_t listed = 0;
    {
        drive::PracticeServer server({}, state / "server.db");
        drive::Caller veteran(*server);
        veteran.logIn("veteran", server.firstZone());
        listed = veteran.call(company::list.name)["companys"].items().size();
        server->transact([&](World& world) {
            // As an earlier version kept them: every company of the zone on the zone's page.
            Companies& zone = world.books.open<Companies>(server.firstZone());
            for (const auto& [id, name] : zone.names) {
                Firm& firm = world.books.open<Firm>(id);
                // Noted down before the page is emptied in the next step; this copy is what the
                // second server's companies are compared with.
                firms[id] = Value(firm);
                // Moves the company to the zone's page and leaves an empty one on its own page.
                zone.firms[id] = std::exchange(firm, Firm{});
            }
            // Cleared after the loop, because the loop walks over these very names.
            zone.names.clear();
        });
    }
    // With no companies at all, the comparisons below would hold without showing anything.
    ASSERT_GT(listed, 0U);

    // The first server is gone by the end of the block above, so this one must read the companies
    // from the file.
    drive::PracticeServer server({}, state / "server.db");
    drive::Caller veteran(*server);
    veteran.logIn("veteran", server.firstZone());
    EXPECT_EQ(veteran.call(company::list.name)["companys"].items().size(), listed);
    server->transact([&](World& world) {
        const Companies& zone = world.books.open<Companies>(server.firstZone());
        EXPECT_TRUE(zone.firms.empty());
        EXPECT_EQ(zone.names.size(), firms.size());
        // Each company must be back on its own page with its contents unchanged, and its name
        // listed again under its id.
        for (const auto& [id, firm] : firms) {
            EXPECT_EQ(Value(world.books.open<Firm>(id)), firm);
            EXPECT_EQ(zone.names.at(id), firm["name"].toString());
        }
    });
}

} // namespace
} // namespace qm::server
