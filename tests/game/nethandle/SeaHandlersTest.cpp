/*
 * Covers the sea's posts, their holders, hired helpers, boxes, market and fights, with the test as
 * the server. Posts come first, since holders, rewards and fight results are stored against them;
 * later requests are answered from the record until a reset drops it. A fight's result is prepared
 * and cached on the client and written back to the posts, cards, helpers and line-up once the
 * server accepts it. Replies with values out of range are reported and leave the record as it was.
 */
#include "frame/base/BaseLogic.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/nethandle/SeaNetHandle.h"
#include "tests/support/FrameTest.h"
#include "tests/support/SampleTables.h"
#include "util/LocalTime.h"

#include <functional>

namespace qm {
namespace {

namespace sea = NetModule::sea;

/// The sea's handler, with the test as its server.
class SeaHandlersTest : public FrameTest {
protected:
    SeaHandlersTest() {
        putSampleTables(NativeDbManager::fun_Instance().data);
        addGameHandlers(NetHandleManager::fun_Instance());
        // Card 7 and the first two cards of the holder below share the card id 211, so the tests
        // cannot pass if a handler confuses a player's card with its kind.
        cardMainInfo().initCards({{.id = 7, .cardId = 211}, {.id = 9, .cardId = 21}});
    }

    template <class Record>
    void ask(const NetActionOf<Record>& action, const Value& fields = Value::object()) {
        BaseLogic::fun_BlockRequest(action, fields, {&listener, [this] { ++answers; }});
    }

    // A valid set of posts, numbered from 1 to the last, with only the first one open. The 2 is
    // the number of resets left and the 40 the rare metal held.
    static Value posts() {
        Value rows = Value::array();
        for (int post = 1; post <= kSeaPosts; ++post)
            rows.push(Value::row(post, post == 1 ? 1 : 0, 0));
        return {{"main", rows}, {"num", 2}, {"rareMetal", 40}};
    }

    // Two of the three cards have the same card id but different health. This is what makes the
    // write-back by occurrence visible in the last test.
    static Value holder() {
        return {{"playerPicId", "1,102"},
                {"playerLevel", 24},
                {"playerName", "海鸥"},
                {"cards",
                 Value::row(Value::row(211, 2, 800, 800), Value::row(211, 2, 700, 900), Value::row(21, 1, 500, 500))}};
    }

    Owner listener;
    int answers = 0;
};

TEST_F(SeaHandlersTest, PostsHoldersAndHelpersAreFetchedOnceAndThenAnsweredFromTheRecord) {
    ask(sea::main);
    receive(sea::main_back, posts());
    SeaMainInfo& info = seaInfo();
    ASSERT_EQ(info.seaStatusInfos.size(), 15u);
    EXPECT_EQ(info.getCurPost().id, 1);
    EXPECT_EQ(info.resetNum, 2);
    const std::size_t sentBefore = sent.size();
    ask(sea::main);
    EXPECT_EQ(sent.size(), sentBefore);

    ask(sea::adventure, {{"id", 1}});
    EXPECT_EQ(sent.size(), sentBefore + 1);
    receive(sea::adventure_back, holder());
    ASSERT_NE(info.getAdventureInfoById(1), nullptr);
    EXPECT_EQ(info.getAdventureInfoById(1)->cards.size(), 3u);
    ask(sea::adventure, {{"id", 1}});
    EXPECT_EQ(sent.size(), sentBefore + 1);

    // No health is known yet for either card, so both are to be asked for.
    EXPECT_EQ(info.getNeedCalcHpCards(), "7,9");
    ask(sea::helper);
    // The reply covers card 9 and also a card 99 that the player does not have. Only 7 is still
    // unknown afterwards. Of the two helpers, the one whose last value is 1 is hired and stays.
    receive(sea::helper_back, {{"cards", Value::row(Value::row(9, 300, 600, 200), Value::row(99, 1, 1, 1))},
                               {"helper", Value::row(Value::row(501, 211, 25, 2, 900, 800, 800, 0, 0),
                                                     Value::row(502, 21, 22, 1, 700, 600, 600, 0, 1))}});
    EXPECT_EQ(info.getNeedCalcHpCards(), "7");
    ASSERT_EQ(info.seaHelperInfos.size(), 1u) << "only the hired one stays";
    EXPECT_EQ(info.seaHelperInfos[0].memberId, 502);
    ask(sea::helper);
    // Two messages went out since the posts came, one for the holder and one for the helpers. The
    // six answers include the three repeated asks that were served from the record.
    EXPECT_EQ(sent.size(), sentBefore + 2);
    EXPECT_EQ(answers, 6);

    ask(sea::reset);
    // The reply is empty, so the client itself lowers the resets from 2 to 1 and drops the stored
    // holders. That is why the same holder has to be asked for again, which makes it the fourth
    // message.
    receive(sea::reset_back, Value::object());
    EXPECT_EQ(info.resetNum, 1);
    EXPECT_EQ(info.getAdventureInfoById(1), nullptr);
    EXPECT_EQ(cardMainInfo().CardInfos.at(9).seaCurHp, 300) << "a reset leaves the cards to the server's push";
    ask(sea::adventure, {{"id", 1}});
    EXPECT_EQ(sent.size(), sentBefore + 4);
}

TEST_F(SeaHandlersTest, AHolderWithAHeroOfMoreStarsThanAnyIsReportedAndNotStored) {
    receive(sea::main_back, posts());
    // The values lie just past the top, just below zero and far out of range. A star count is
    // refused before the holder is stored, so the lookup finds nothing.
    for (const int star : {kTopStar + 1, -1, 2'000'000'000}) {
        // The class name is needed here: the new variable hides the function of the same name from
        // the start of its own initializer.
        Value holder = SeaHandlersTest::holder();
        holder.set("cards", Value::row(Value::row(211, star, 800, 800)));
        ask(sea::adventure, {{"id", 1}});
        receive(sea::adventure_back, holder);
        EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("stars"))) << star;
        EXPECT_EQ(seaInfo().getAdventureInfoById(1), nullptr) << star;
    }
}

TEST_F(SeaHandlersTest, PostsThatAreNotEachPostOnceAreReportedAndNotStored) {
    // Each change spoils one thing in a valid list. With post 2 twice there are still as many rows
    // as posts, so counting them would not be enough; the ids have to be checked too.
    const std::pair<const char*, std::function<void(Value::Array&)>> faults[] = {
        {"post 0", [](Value::Array& rows) { rows.front() = Value::row(0, 1, 0); }},
        {"post -7", [](Value::Array& rows) { rows.front() = Value::row(-7, 1, 0); }},
        {"post 2 twice", [](Value::Array& rows) { rows.front() = Value::row(2, 1, 0); }},
        {"post 1 missing", [](Value::Array& rows) { rows.erase(rows.begin()); }},
        {"a post past the last", [](Value::Array& rows) { rows.push_back(Value::row(kSeaPosts + 1, 0, 0)); }},
    };
    for (const auto& [fault, change] : faults) {
        Value reply = posts();
        // The rows are copied into an array of their own, changed there and set back, so each
        // round starts from a valid list.
        Value::Array rows(reply["main"].items().begin(), reply["main"].items().end());
        change(rows);
        reply.set("main", rows);
        ask(sea::main);
        receive(sea::main_back, reply);
        EXPECT_TRUE(seaInfo().seaStatusInfos.empty()) << fault;
    }
    // The same problem is reported once.
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("each post once")));
    // A good list is still accepted after the refused ones.
    receive(sea::main_back, posts());
    EXPECT_EQ(seaInfo().seaStatusInfos.size(), std::size_t{kSeaPosts});
}

TEST_F(SeaHandlersTest, ABoxIsStoredOnThePostThatWasAskedAndPaysAmounts) {
    receive(sea::main_back, posts());
    // Marks post 1 as passed, so that there is a box to open.
    seaInfo().updatePost(1, 2);
    const Amount gold = userInfo().gold;
    ask(sea::reward, {{"id", 1}});
    // The reply does not name the post; the id 1 comes from the request. Gold and rare metal are
    // amounts to add, so the metal goes from 40 to 60.
    receive(sea::reward_back,
            {{"props", Value::row(Value::row(3, 1031, 2))}, {"account", Value{{"gold", 2000}, {"rareMetal", 20}}}});
    EXPECT_EQ(seaInfo().post(1)->box, SeaBoxState::Opened);
    EXPECT_EQ(userInfo().gold, gold + 2000);
    EXPECT_EQ(seaInfo().rareMetal, 60);
    ASSERT_FALSE(bagMainInfo().PropsInfos.empty());

    ask(sea::reward, {{"id", 2}});
    // Without the account the reply is refused as a whole, and the metal stays at 60.
    receive(sea::reward_back, {{"props", Value::array()}});
    EXPECT_FALSE(takeProblems().empty()) << "the account is required";
    EXPECT_EQ(seaInfo().rareMetal, 60);
}

TEST_F(SeaHandlersTest, TheMarketsRenewalHourComesTomorrowOnceItIsPastOrWasJustAskedFor) {
    const LocalTime now;
    // Asks for the market and delivers a reply whose renewal hour is given. An absent isRefresh is
    // left out of the request instead of being sent as 0, because the two are treated differently.
    // What comes back is a copy of the sea's record, so later replies do not change it.
    const auto market = [&](std::optional<int> isRefresh, int hour, bool withMoney = true) {
        ask(sea::marketlist, isRefresh ? Value{{"isRefresh", *isRefresh}} : Value::object());
        Value reply{
            {"shopRefreshCount", 1}, {"refreshTime", hour}, {"goods", Value::row(Value::row(4, 4, 1031, 5, 20, 0, 0))}};
        if (withMoney)
            reply.set("money", 7);
        receive(sea::marketlist_back, reply);
        return seaInfo();
    };
    userInfo().money = 500;
    const Amount money = userInfo().money;
    // A plain request keeps the current hour as it is, so the renewal is due and no waiting time
    // is left.
    EXPECT_EQ(market(std::nullopt, now.hour).refreshTime, now.hour);
    EXPECT_LE(seaInfo().perCoolingTime, 0);
    // With isRefresh set, the current hour means the same hour tomorrow, which is written as an
    // hour past 23: at 10 o'clock it is 34.
    EXPECT_EQ(market(0, now.hour).refreshTime, now.hour + 24);
    // The start of this hour tomorrow is more than 23 hours away, or 82800 seconds. The bound
    // allows one hour less.
    EXPECT_GT(seaInfo().perCoolingTime, 82800 - 3600);
    // All three replies so far named a balance of 7, but no paid renewal was asked for, so the
    // money is untouched.
    EXPECT_EQ(userInfo().money, money);
    // At hour 0 there is no earlier hour in the day. Otherwise an hour that is past moves to
    // tomorrow: 10 o'clock with a renewal at 9 gives 33.
    if (now.hour > 0) {
        EXPECT_EQ(market(std::nullopt, now.hour - 1).refreshTime, now.hour + 23);
    }
    // The remainder turns the hour after 23 into 0, since the reply must name an hour from 0 to
    // 23.
    market(1, (now.hour + 1) % 24, false);
    EXPECT_EQ(userInfo().money, money) << "a paid renewal without the balance leaves it";
    market(1, (now.hour + 1) % 24);
    EXPECT_EQ(userInfo().money, 7);
    EXPECT_EQ(readFile(state / "log/analytics.log").value_or(""), "")
        << "the market's refresh is no purchase to report";
    ASSERT_EQ(seaInfo().goodsInfos.size(), 1u);
    EXPECT_EQ(seaInfo().goodsInfos[0].rareMetal, 20);

    // An hour that the day does not have is a reply that can't be read, and changes nothing.
    const int before = seaInfo().refreshTime;
    for (const int hour : {-1, 24, 2000000000})
        EXPECT_EQ(market(1, hour).refreshTime, before) << hour;
    EXPECT_FALSE(takeProblems().empty());
}

TEST_F(SeaHandlersTest, AFightIsWrittenBackWhenTheServerTakesItWhereverThePlayerHasGone) {
    receive(sea::main_back, posts());
    SeaMainInfo& info = seaInfo();
    // The fight has to be cached before its result is sent. The reply is empty, so the cached rows
    // are the only source for the write-back.
    info.cacheReadyInfo({7}, std::nullopt, {});
    info.cacheLineup = {7};
    info.cacheFightRows(info.getCardsHpAndEnergy({{.id = 7, .cardId = 211, .hp = 80, .energy = 300}}, {}));

    // A lost fight still costs health: card 7 gets the 80 it had left, although the post does not
    // change.
    ask(sea::result, {{"id", 1}, {"isWin", 0}});
    receive(sea::result_back);
    EXPECT_EQ(info.post(1)->status, SeaPostStatus::Open) << "a lost fight passes nothing";
    EXPECT_EQ(cardMainInfo().CardInfos.at(7).seaCurHp, 80);

    ask(sea::result, {{"id", 1}, {"isWin", 1}});
    refuse(sea::result_back, 101);
    EXPECT_EQ(info.post(1)->status, SeaPostStatus::Open) << "refused";

    // When the win is accepted, post 1 is passed and post 2 opens. Card 7 is alive with 80, so it
    // stays in the line-up.
    ask(sea::result, {{"id", 1}, {"isWin", 1}});
    receive(sea::result_back);
    EXPECT_EQ(std::tie(info.post(1)->status, info.post(2)->status),
              std::tuple(SeaPostStatus::Passed, SeaPostStatus::Open));
    EXPECT_TRUE(info.post(2)->isToolRun);
    EXPECT_EQ(info.cacheLineup, std::vector<int>{7});
}

TEST_F(SeaHandlersTest, AFightWritesBackByOccurrenceAndDropsTheDeadFromTheLineup) {
    receive(sea::main_back, posts());
    ask(sea::adventure, {{"id", 1}});
    // The holder has to be stored first, because the rival rows of the fight are written into its
    // cards.
    receive(sea::adventure_back, holder());
    SeaMainInfo& info = seaInfo();
    CardInfo helper;
    helper.memberId = 502;
    info.seaHelperInfos = {helper};
    info.cacheReadyInfo({7, 9}, helper, {});
    // The 0 is the place of the hired helper, whose fighter below has the id 0 as well.
    info.cacheLineup = {7, 0, 9};

    const SeaFightRows rows = info.getCardsHpAndEnergy({{.id = 7, .cardId = 211, .hp = -30, .energy = 450},
                                                        {.id = 9, .cardId = 21, .hp = 120, .energy = 450},
                                                        {.id = 0, .cardId = 211, .hp = 0, .energy = 450}},
                                                       {{.id = 101, .cardId = 211, .hp = 10, .energy = 300},
                                                        {.id = 102, .cardId = 211, .hp = 650, .energy = 300},
                                                        {.id = 103, .cardId = 21, .hp = 0, .energy = 300}});
    // Health below zero is stored as 0, so -30 becomes 0. The fighter with id 0 is not among the
    // player's own rows but gets a row under the helper's member id, 502.
    EXPECT_EQ(rows.ownRows, (std::vector<Value>{Value::row(7, 0, 450), Value::row(9, 120, 450)}));
    EXPECT_EQ(rows.helperRows, std::vector<Value>{Value::row(502, 0, 450)});
    EXPECT_EQ(rows.rivalRows.front(), Value::row(101, 10, 300));

    // The value 3 passes the post and also makes its box openable, and the next post becomes the
    // current one.
    info.updatePost(1, 3);
    info.updateCardInfos(1, rows);
    info.updateLineup(rows);
    EXPECT_EQ(info.post(1)->status, SeaPostStatus::Passed);
    EXPECT_EQ(info.post(1)->box, SeaBoxState::Openable);
    EXPECT_TRUE(info.post(2)->isToolRun);
    EXPECT_EQ(info.getCurPost().id, 2);
    const auto& cards = info.getAdventureInfoById(1)->cards;
    // The two rivals with card id 211 are matched in order: the first gets 10 and the second 650.
    // Its maximum of 900 is not touched.
    EXPECT_EQ(std::tie(cards[0].hp, cards[1].hp, cards[1].maxHp, cards[2].hp), std::tuple(10, 650, 900, 0));
    EXPECT_EQ(cardMainInfo().CardInfos.at(7).seaCurHp, 0);
    EXPECT_EQ(info.seaHelperInfos[0].seaCurHp, 0);
    // Card 7 and the helper fell to 0, so both of them leave {7, 0, 9} and only 9 remains. The
    // cached helper card is cleared too.
    EXPECT_EQ(info.cacheLineup, std::vector<int>{9});
    EXPECT_FALSE(info.friendCard);

    info.updatePost(2, 1);
    EXPECT_EQ(info.post(2)->status, SeaPostStatus::Open);
    // Post 15 is the last one, so passing it must work without a next post to open.
    info.updatePost(15, 2);
    EXPECT_EQ(info.post(15)->status, SeaPostStatus::Passed);
}

} // namespace
} // namespace qm
