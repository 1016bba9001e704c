/*
 * Plays the server for the company requests and checks the company, member, applicant and user
 * records that the replies change. Each test first brings in the records it needs, mostly with a
 * main or member_list reply, because the later replies change what is already stored. Many replies
 * say little more than that the server agreed, and then the new value is taken from the request.
 * Callbacks are counted in answers, which also shows requests answered without the server and
 * replies that reach nobody.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/data/home/HomeInfo.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"

namespace qm {
namespace {

namespace company = NetModule::company;

/// The company's handler and records, with the test as its server.
class CompanyHandlerTest : public FrameTest {
protected:
    CompanyHandlerTest() {
        StaticData& data = NativeDbManager::fun_Instance().data;
        putSampleTables(data);
        // The rank in a member row picks one of these rows; 3 is the plain member, and the lowest
        // of the three.
        data.CompanyPurviewData.put({.sysId = 1, .name = "总裁", .purview1 = 1});
        data.CompanyPurviewData.put({.sysId = 2, .name = "副总裁", .purview1 = 1});
        data.CompanyPurviewData.put({.sysId = 3, .name = "员工", .purview1 = 0});
        addGameHandlers(NetHandleManager::fun_Instance());
        // The member row that carries this memberId is taken as the player's own.
        userInfo().memberId = 500;
    }

    // Sends an action with a callback that takes no reply and adds one to answers. Tests that need
    // the reply itself call fun_BlockRequest directly.
    template <class Record>
    void ask(const NetActionOf<Record>& action, const Value& fields = Value::object()) {
        BaseLogic::fun_BlockRequest(action, fields, {&listener, [this] { ++answers; }});
    }

    // Builds a member row by position: the rank is the seventh value and memberId the eighth. A
    // memberId of 0 stands for the same number as id, so member(3, 3) has 3 for both, while
    // member(9, 2, 500) is member 9 of player 500.
    static Value member(int id, int rank, int memberId = 0) {
        return Value::row(id, "员工" + std::to_string(id), "21,500", "在线", "9,12", 20, rank, memberId ? memberId : id,
                          650, 10 * id, 1000 + id);
    }

    // Ids run from 1 to count; the first has rank 1, the others rank 3.
    static Value members(int count) {
        Value rows = Value::array();
        for (int id = 1; id <= count; ++id)
            rows.push(member(id, id == 1 ? 1 : 3));
        return rows;
    }

    Owner listener;
    int answers = 0;
};

// The player's record comes in two parts: main brings the day's counters, and the member list
// brings a row with the rank but without those counters. The merge has to take the rank from the
// row and keep the counters.
TEST_F(CompanyHandlerTest, AMergeKeepsTheDaysCountersWithTheRankOfTheOwnRow) {
    ask(company::main);
    receive(company::main_back, {{"company", {{"id", 7}, {"name", "潮汐船运"}, {"image", "3"}}},
                                 {"player", Value::row(3, 120, 1, "1,0,0,0")},
                                 {"addPlayerCount", 3}});
    CompanyController& state = companyInfo();
    EXPECT_EQ(state.CompanyInfo.addPlayerCount, 3);
    EXPECT_EQ(player().HomePlayer->companyName, "潮汐船运");
    ask(company::member_list);
    Value rows = members(2);
    // Player 500 is the fixture's own player, so this row meets the record from main. Its rank 2
    // replaces the 3 stored there.
    rows.push(member(9, 2, 500));
    receive(company::member_list_back, {{"playerCompanys", rows}});
    const auto& own = *state.PlayerCompany;
    // Compares addresses: the own record and the entry in the member list must be one object, or a
    // later change to one would not show in the other.
    EXPECT_EQ(state.get_playerByMemberId(500).get(), &own);
    EXPECT_EQ(own.donationId, 2) << "the rank of the member row";
    EXPECT_EQ(own.dayContribution, 120);
    EXPECT_EQ(own.isGetGift, 1);
    // Tiers count from 1, so the first value of "1,0,0,0" is tier 1.
    EXPECT_TRUE(own.tierClaimed(1));
    EXPECT_FALSE(own.tierClaimed(2));
    EXPECT_EQ(state.get_playerById(1)->cardType, 1) << "a frame beyond 5";
    EXPECT_EQ(state.get_playerById(1)->pic, 12);
    EXPECT_EQ(state.get_playerById(1)->combat, 650);

    ask(company::main);
    // Without addPlayerCount the count falls to 0 instead of keeping the earlier 3.
    receive(company::main_back, {{"company", {{"id", 7}, {"name", "潮汐船运"}}}, {"player", Value::row(2, 0, 0, "")}});
    EXPECT_EQ(state.CompanyInfo.addPlayerCount, 0) << "a company alone counts no applicants";
    EXPECT_EQ(answers, 3);

    ask(company::main);
    // An id of 0 means that the player is in no company. The reply has no player row, and the
    // callback still has to run.
    receive(company::main_back, {{"company", {{"id", 0}, {"name", ""}}}});
    EXPECT_EQ(answers, 4) << "no company needs no membership";
    EXPECT_TRUE(state.CompanyInfo.name.empty());
}

// The image arrives as text and may hold anything. "03" is read as 3, while "0" and "13" lie
// outside 1 to 12 and "3.5" and "../1" are no whole numbers, so these four give 1.
TEST_F(CompanyHandlerTest, ALogoIsAWholeNumberFromOneToTwelveOrElseTheFirst) {
    const auto logoOf = [](const std::string& image) { return CompanyInfo{.image = image}.logo(); };
    for (const auto& [image, logo] : std::vector<std::pair<std::string, int>>{
             {"3", 3}, {"12", 12}, {"03", 3}, {"", 1}, {"0", 1}, {"13", 1}, {"3.5", 1}, {"../1", 1}, {"-2", 1}})
        EXPECT_EQ(logoOf(image), logo) << image;
    // The path applies the same range to a plain number: 99 ends at logo 1.
    EXPECT_EQ(companyLogoPath(99), "company_ui/logo/logo1.png");

    ask(company::main);
    receive(company::main_back,
            {{"company", {{"id", 7}, {"name", "潮汐船运"}, {"image", 4}}}, {"player", Value::row(1, 0, 1, "0,0,0,0")}});
    EXPECT_EQ(companyInfo().CompanyInfo.logo(), 4) << "a number as well as its digits";
}

TEST_F(CompanyHandlerTest, TheLogoTheNoticeAndTheWelfareAreStoredOnceTheServerAgrees) {
    ask(company::main);
    receive(company::main_back, {{"company", {{"id", 7}, {"name", "潮汐船运"}, {"announcement", "旧"}}},
                                 {"player", Value::row(1, 0, 1, "0,0,0,0")}});
    CompanyController& state = companyInfo();
    ask(company::set_announcement, {{"announcement", "新公告"}});
    // Nothing may change between the request and its answer.
    EXPECT_EQ(state.CompanyInfo.announcement, "旧");
    // The reply is empty, so the new text can come from the request alone.
    receive(company::set_announcement_back);
    EXPECT_EQ(state.CompanyInfo.announcement, "新公告");
    ask(company::logo, {{"image", 5}});
    receive(company::logo_back);
    EXPECT_EQ(state.CompanyInfo.logo(), 5);
    ask(company::get_gift);
    receive(company::get_gift_back, {{"gold", 100}});
    // The gift was open with 1 and is closed with 0, though the reply speaks of gold only.
    EXPECT_EQ(state.PlayerCompany->isGetGift, 0);
    ask(company::get_donate, {{"giftId", 7102}, {"index", 2}});
    receive(company::get_donate_back, {{"gold", 10}});
    // The index counts from 1: 2 turns the second value of "0,0,0,0" to 1 and leaves the others.
    EXPECT_EQ(state.PlayerCompany->contributionIndex, "0,1,0,0");
}

TEST_F(CompanyHandlerTest, AJoinDropsTheCompaniesAppliedToWhateverTheAnswer) {
    const Value listed{{"companys", Value::row(Value{{"id", 17}, {"name", "甲"}}, Value{{"id", 23}, {"name", "乙"}},
                                               Value{{"id", 30}, {"name", "丙"}})}};
    // An answer of 0 and one with a company's id both take 17 and 23 off the list, which leaves
    // 30. The list is fetched anew in each round, since the round before has shortened it.
    for (const int answer : {0, 9}) {
        ask(company::list);
        receive(company::list_back, listed);
        ask(company::join, {{"companyIds", "17,23"}});
        receive(company::join_back, {{"companyId", answer}});
        ASSERT_EQ(companyInfo().CompanyInfos.size(), 1u) << answer;
        EXPECT_EQ(companyInfo().CompanyInfos[0].id, 30);
    }
    ask(company::list);
    // An empty list replaces the old one; 30 must not stay behind.
    receive(company::list_back, {{"companys", Value::array()}});
    EXPECT_TRUE(companyInfo().CompanyInfos.empty());
}

// Type 1 removes a member and type 2 switches one between rank 3 and rank 2. Neither reply names
// the member, so the id comes from the request.
TEST_F(CompanyHandlerTest, ADismissalLeadsWithThoseWhoFollowedAndOnlyPresidentsHandOver) {
    ask(company::member_list);
    receive(company::member_list_back, {{"playerCompanys", members(5)}});
    CompanyController& state = companyInfo();
    ask(company::manager, {{"playerCompanyId", 3}, {"type", 1}});
    receive(company::manager_back, {{"memberAmount", 4}});
    std::vector<int> order;
    for (const auto& member : state.PlayerCompanysIndex)
        order.push_back(member->id);
    // With 3 gone from 1 to 5, those listed behind him move to the front and those ahead of him
    // follow: 4, 5, then 1, 2.
    EXPECT_EQ(order, (std::vector<int>{4, 5, 1, 2}));
    EXPECT_FALSE(state.PlayerCompanys.contains(3));
    EXPECT_EQ(state.CompanyInfo.memberAmount, 4);

    ask(company::manager, {{"playerCompanyId", 4}, {"type", 2}});
    // An empty reply: the new rank follows from the stored one, 3 to 2 here and 2 back to 3 with
    // the next.
    receive(company::manager_back, Value::object());
    EXPECT_EQ(state.get_playerById(4)->donationId, 2);
    ask(company::manager, {{"playerCompanyId", 4}, {"type", 2}});
    receive(company::manager_back, Value::object());
    EXPECT_EQ(state.get_playerById(4)->donationId, 3) << "an officer goes back to the ranks";
    // The purview row has to change along with the rank, or the member would keep the name and the
    // rights of the old one.
    ASSERT_NE(state.get_playerById(4)->purviewInfo, nullptr);
    EXPECT_EQ(state.get_playerById(4)->purviewInfo->name, "员工");
}

// A detail is stored in its member and marked with hasInfo. After that the same request is
// answered on the spot: the callback runs and nothing is sent.
TEST_F(CompanyHandlerTest, AMemberDetailComesOnceAndOneForNobodyIsDropped) {
    ask(company::member_list);
    receive(company::member_list_back, {{"playerCompanys", members(2)}});
    ask(company::member_info, {{"playerCompanyId", 2}});
    receive(company::member_info_back, {{"playerCompanyInfo", Value::row(2, "签名", 3, 0, 10, 4, 21, 8, "")}});
    const auto second = companyInfo().get_playerById(2);
    EXPECT_TRUE(second->hasInfo);
    EXPECT_EQ(second->sign, "签名");
    EXPECT_EQ(second->cardLevel, 8);
    const std::size_t sentBefore = sent.size();
    ask(company::member_info, {{"playerCompanyId", 2}});
    EXPECT_EQ(sent.size(), sentBefore) << "answered from the member";

    // No member has the id 44, so the request does go out. Its reply has no detail to store and
    // the callback is not run: answers stays at 3, for the list, the first detail and the repeated
    // one.
    ask(company::member_info, {{"playerCompanyId", 44}});
    receive(company::member_info_back, {{"id", 44}});
    EXPECT_EQ(answers, 3) << "a reply for nobody reaches no callback";
}

TEST_F(CompanyHandlerTest, ApplicantsAreMergedOnlyWhenTakenAndTheCountFollowsTheReply) {
    ask(company::main);
    receive(company::main_back, {{"company", {{"id", 7}, {"name", "潮汐船运"}, {"memberAmount", 12}}},
                                 {"player", Value::row(1, 0, 1, "0,0,0,0")}});
    const Value applicants = Value::row(Value::row(81, "甲", "21,300", 20, "2,5", 1, 300));
    ask(company::add_player_list);
    receive(company::add_player_list_back, {{"addPlayers", applicants}, {"addPlayerCount", 1}});
    CompanyController& state = companyInfo();
    ASSERT_EQ(state.AddPlayers.size(), 1u);

    // These callbacks take the reply, because memberAmountBefore and joined() belong to it and not
    // to the stored company.
    int before = 0;
    BaseLogic::fun_BlockRequest(company::add_player, {{"memberIds", "81"}, {"type", 1}},
                                {&listener, [&](const NetModule::company::CompanyAddPlayerReply& reply) {
                                     before = reply.memberAmountBefore;
                                 }});
    receive(company::add_player_back,
            {{"type", 2}, {"memberAmount", 12}, {"outNum", 0}, {"addPlayers", Value::array()}});
    // The reply of type 2 came with an empty applicant list. Merging it would have lost applicant
    // 81, who is still waiting.
    EXPECT_EQ(state.AddPlayers.size(), 1u) << "a full company's answer is not merged";
    EXPECT_EQ(before, 12);

    BaseLogic::fun_BlockRequest(company::add_player, {{"memberIds", "81"}, {"type", 1}},
                                {&listener, [&](const NetModule::company::CompanyAddPlayerReply& reply) {
                                     before = reply.memberAmountBefore;
                                 }});
    receive(company::add_player_back,
            {{"type", 3}, {"memberAmount", 14}, {"outNum", 2}, {"addPlayers", Value::array()}, {"addPlayerCount", 0}});
    EXPECT_TRUE(state.AddPlayers.empty());
    EXPECT_EQ(state.CompanyInfo.memberAmount, 14);
    // The stored amount is 14 by now, yet the reply still tells the 12 from before it was stored.
    EXPECT_EQ(before, 12);

    // Starts at -1 so that a 0 proves that the callback ran.
    int joined = -1;
    BaseLogic::fun_BlockRequest(
        company::add_player, {{"memberIds", "81"}, {"type", 2}},
        {&listener, [&](const NetModule::company::CompanyAddPlayerReply& reply) { joined = reply.joined(); }});
    receive(company::add_player_back, {{"type", 1}});
    EXPECT_EQ(joined, 0) << "a refusal without counts is still told";
    // The reply had no memberAmount; the stored one must not fall to 0.
    EXPECT_EQ(state.CompanyInfo.memberAmount, 14);
}

TEST_F(CompanyHandlerTest, ADonationAddsToTheDayAndALeavingEmptiesTheCompanyFields) {
    ask(company::main);
    receive(company::main_back,
            {{"company", {{"id", 7}, {"name", "潮汐船运"}}}, {"player", Value::row(3, 200, 1, "")}});
    // Set by hand so that the leaving below has an id to clear.
    userInfo().companyId = 7;
    ask(company::contribution, {{"type", 1}});
    receive(company::contribution_back,
            {{"contribution", 50}, {"circulatingMoney", 900}, {"exp", 300}, {"gold", 4000}, {"money", 80}});
    CompanyController& state = companyInfo();
    // The reply's contribution is an increase: 200 and 50 make 250. The money values beside it are
    // new totals and replace the old ones.
    EXPECT_EQ(state.PlayerCompany->dayContribution, 250);
    EXPECT_EQ(state.CompanyInfo.circulatingMoney, 900);
    EXPECT_EQ(userInfo().gold, 4000);
    EXPECT_EQ(userInfo().money, 80);

    ask(company::levelup);
    receive(company::levelup_back, {{"circulatingMoney", 1200}, {"companyLevel", 3}});
    EXPECT_EQ(state.CompanyInfo.companyLevel, 3);
    // The level-up reply tells no exp, and the company starts its new level at 0.
    EXPECT_EQ(state.CompanyInfo.companyEXP, 0);

    EXPECT_EQ(userInfo().company, "潮汐船运") << "as the profile shows it";
    ask(company::out);
    receive(company::out_back, {{"type", 1}});
    // Type 1 is a refusal that arrives as an ordinary reply, so the handler has to look at the
    // type before it clears anything.
    EXPECT_EQ(userInfo().companyId, 7) << "a president stays";
    ask(company::out);
    receive(company::out_back, {{"type", 0}});
    // Type 0 is a real leaving: the id goes to 0, and the home page and the profile lose the name
    // with it.
    EXPECT_EQ(userInfo().companyId, 0);
    EXPECT_NE(player().HomePlayer->companyName, "潮汐船运");
    EXPECT_EQ(userInfo().company, "");
}

// Condition 2 compares the gold and condition 1 the level, and an equal value is enough: 5000
// meets 5000 but not 5001. Type 4 is not met even by an amount of 0.
TEST_F(CompanyHandlerTest, TheConditionsCompareInclusively) {
    userInfo().gold = 5000;
    userInfo().level = 20;
    EXPECT_TRUE(CompanyController::fun_IsConditionOk(2, 5000));
    EXPECT_FALSE(CompanyController::fun_IsConditionOk(2, 5001));
    EXPECT_TRUE(CompanyController::fun_IsConditionOk(1, 20));
    EXPECT_FALSE(CompanyController::fun_IsConditionOk(4, 0));
}

} // namespace
} // namespace qm
