/*
 * Drives a player's records through a login and the calls that follow it, then reads back the
 * state they leave. The fixture fills the static tables and parses one login text, so each test
 * starts from the same player: level 1, card 12 and a bag with three scrolls. The tests reach the
 * records through shared accessors such as userInfo(), cardMainInfo() and bagMainInfo(), so a step
 * changes what later steps of the same test see, and their order matters. The expected amounts
 * rest on the sample tables and on a clock that starts at 10,000.
 */
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SystemManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagItem.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/bag/CardFeeding.h"
#include "game/data/card/CardMainInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "tests/support/SampleTables.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class PlayerRecordsTest : public testing::Test {
protected:
    // The tables go in before the login is parsed: a card row carries an id but no name, yet the
    // tests read the name from the card.
    PlayerRecordsTest() {
        putSampleTables(data);
        player().fun_ParseLoginData(Value::parse(R"({
            "account": {"memberId": 7, "picTag": "2,29", "level": 1, "exp": 10, "energy": 50, "gold": 5000000000,
                        "vipLevel": 9, "skillNum": 3, "skillTime": 9000.7},
            "cards": [[12, 211, 50, 4, "0,0,0,0,0,0", "1,0,0,0", 1, 300]],
            "props": [[1, 1103, 3]], "nicknames": ["甲", "乙"]})"));
    }

    // Writes one digit per slot in slot order, so that a whole row of statuses is compared as one
    // string. Renumbering the status enum changes the expected strings.
    std::string slotStatuses() {
        std::string digits;
        for (const EquipSlot& slot : bagMainInfo().fun_RefreshEquip(card())) {
            digits += std::to_string(static_cast<int>(slot.status));
        }
        return digits;
    }

    // Looks the card up anew on each call and dereferences the result at once, so card 12 must
    // still be held.
    CardInfo& card() { return *cardMainInfo().findCard(12); }

    // Stays above clock, whose initializer emplaces into it; members are initialized in the order
    // of their declaration.
    qm::Run run;
    Clock& clock = run.emplace<Clock>(10'000.0);
    StaticData& data = NativeDbManager::fun_Instance().data;
};

TEST_F(PlayerRecordsTest, LoginFillsTheRecordsAndAMalformedOneChangesNothing) {
    // The gold of 1 stands before the bad card row, so finding 5,000,000,000 below shows that a
    // login failing halfway has not touched the earlier records.
    EXPECT_THROW(player().fun_ParseLoginData(Value::parse(R"({"account": {"gold": 1}, "cards": [["x"]]})")),
                 ValueError);

    const UserInfo& user = userInfo();
    EXPECT_EQ(std::tie(user.gold, user.picTag, user.isNew), std::tuple(5'000'000'000, 29, false));
    // The login gave 3 and 9000.7, a moment already past at clock 10,000. Reading it raised the
    // number to 5 and moved the time to 10,200, which lies ahead.
    EXPECT_EQ(std::tie(user.skillNum, user.skillTime), std::tuple(5, 10'200));
    EXPECT_EQ(user.PlayerLevel->expNeed, 100);
    // Level 4 with 50 exp is three levels of 100 and 50 more, so 350; 50 of 100 gives 50 percent.
    EXPECT_EQ(std::tie(card().name, card().totalExp, card().cardExpPercent), std::tuple("陆远", 350, 50));
    EXPECT_EQ(player().randomNickname.size(), 2u);

    player().init();
    EXPECT_EQ(bagMainInfo().getScrollProps(), nullptr);
    EXPECT_EQ(userInfo().gold, 0);
}

TEST_F(PlayerRecordsTest, LevelsOpenSystemsAtOnce) {
    data.SystemOpenData.put({.sysId = 5, .level = 3});
    userInfo().exp = 250;
    // One call climbs one level: 250 less the 100 of level 1 leaves 150, and energy stays at 50.
    player().fun_updateLevel();
    EXPECT_EQ(std::tie(userInfo().level, userInfo().exp, userInfo().energy), std::tuple(2, 150, 50));
    EXPECT_FALSE(player().hasOpenTran());

    // Adding nothing still climbs, because the 150 left over already pays for level 3. This path
    // also raises energy, and system 5 opens at that level.
    userInfo().addExp(0);
    EXPECT_EQ(std::tie(userInfo().level, userInfo().energy, userInfo().energyLimit), std::tuple(3, 52, 53));
    EXPECT_TRUE(player().hasOpenTran());
    EXPECT_EQ(SystemManager::getSystemNameByLayerId("SEAMAIN"), GameSystem::SeaMain);
    EXPECT_EQ(SystemManager::getSystemNameByLayerId("SeaShop"), std::nullopt);
    EXPECT_FALSE(SystemManager::isOpenSyetem(GameSystem::SeaMain, userInfo().level).open);
}

TEST_F(PlayerRecordsTest, ChatIsTrimmedAndANicknameCannotForgeItsSender) {
    // Parsing rewrites the message passed in, so the helper hands the changed copy back to be
    // checked.
    const auto file = [](ChatChannel tag, std::string name) {
        ChatMessage message{.tag = tag, .name = std::move(name), .content = "hi"};
        player().fun_ParseChatMessage(message);
        return message;
    };
    // The cut is made at the last comma: a nickname that itself ends in ",1" keeps it, and the
    // member is still 77.
    const ChatMessage forged = file(ChatChannel::World, "甲,1,77");
    EXPECT_EQ(std::tie(forged.name, forged.memberId, forged.id), std::tuple("甲,1", 77, 1));
    for (int count = 2; count <= 51; ++count)
        EXPECT_EQ(file(ChatChannel::Private, "乙").memberId, std::nullopt);
    EXPECT_EQ(player().ChatMessageDatas.size(), 51u);
    // World and private messages share one list. The 52nd message trims it by the oldest 20, which
    // leaves ids 21 to 52.
    file(ChatChannel::Private, "乙");
    EXPECT_EQ(player().ChatMessageDatas.size(), 32u);
    EXPECT_EQ(player().ChatMessageDatas.front().id, 21);

    // System messages go to a list of their own with id 0. It holds 11, and the twelfth cuts it to
    // 7.
    for (int count = 1; count <= 11; ++count)
        EXPECT_EQ(file(ChatChannel::System, "系统").id, 0);
    EXPECT_EQ(player().SysMessageDatas.size(), 11u);
    file(ChatChannel::System, "系统");
    EXPECT_EQ(player().SysMessageDatas.size(), 7u);
}

TEST_F(PlayerRecordsTest, MarksAreComparedAsWholeIds) {
    bagMainInfo().initNewFragments({{5, 21, 29}});
    // 21 is the beginning of 211, so a plain text search would wrongly match here.
    EXPECT_EQ(bagMainInfo().getSameFragmentByCardMark("211,212"), nullptr);
    EXPECT_FALSE(player().check_TransIcon());

    // The fragment is added to the 29 held, and 30 are enough to recruit hero 21. Once the hero is
    // owned, the hint goes out again.
    bagMainInfo().cacheFragments({{5, 21, 1}}, true);
    EXPECT_TRUE(player().chenk_frament());
    const CardInfo& recruit = cardMainInfo().initNewCard({.id = 3, .cardId = 21, .level = 1, .star = 2});
    EXPECT_FALSE(player().chenk_frament());
    EXPECT_EQ(cardMainInfo().getCardByCardMark("21"), &recruit);
}

TEST_F(PlayerRecordsTest, SlotsTellWhatCanBeWornOrMade) {
    EXPECT_EQ(slotStatuses(), "111111");
    bagMainInfo().cacheEquips({{1, 1, 2, 0}, {3, 3, 0, 10}}, false);
    EXPECT_EQ(slotStatuses(), "221531");
    EXPECT_TRUE(player().check_TransIcon());

    // Three changes come together here: a third piece 1, level 5 and an energy entry for slot 3.
    // Digits three, four and six differ afterwards.
    bagMainInfo().cacheEquips({{1, 1, 1, 0}}, true);
    card().level = 5;
    card().setEnchantEnergy(3, 0);
    EXPECT_EQ(slotStatuses(), "224333");
}

TEST_F(PlayerRecordsTest, AdvancingNeedsAPieceForEachSlotAndOpensASkill) {
    card().propParse("0,0,1,1,1,1");
    // Two slots are empty and one whole piece is held. Its 99 fragments do not stand in for the
    // second piece.
    bagMainInfo().cacheEquips({{1, 1, 1, 99}}, false);
    EXPECT_FALSE(bagMainInfo().check_cardBroken());
    bagMainInfo().cacheEquips({{1, 1, 1, 0}}, true);
    EXPECT_TRUE(bagMainInfo().check_cardBroken());

    card().UpgradeCard();
    // Advancing changes 211 to 212, empties the six slots and opens the second skill, while exp,
    // level and star stay.
    EXPECT_EQ(card().toRow(), Value::row(12, 212, 50, 4, "0,0,0,0,0,0", "1,1,0,0", 1, 300));
    EXPECT_EQ(card().condition[1], 6);
    EXPECT_EQ(card().UpgradeCard().cardId, 212);
}

TEST_F(PlayerRecordsTest, StacksLeaveTheBagOnlyWhenTheyAreUsedUp) {
    BagMainInfo& bag = bagMainInfo();
    // Amounts are signed and added up: 30 - 20 leaves 10 fragments beside 1 piece. Taking 5 pieces
    // then stops at 0, and the stack stays for its fragments.
    bag.cacheEquips({{7, 3, 0, 30}, {7, 3, 1, -20}}, true);
    bag.removeEquipNumById(7, 5);
    EXPECT_EQ(*bag.findEquipment(7), (EquipStack{7, 3, 0, 10}));
    bag.removeEquipNumById(7, 0, 10);
    EXPECT_EQ(bag.findEquipment(7), nullptr);

    bag.updateScrollProps(2);
    EXPECT_EQ(bag.getScrollProps()->num, 1);
    // One scroll is left of three, so taking two more removes the stack instead of leaving a
    // negative count.
    bag.updateScrollProps(2);
    EXPECT_EQ(bag.getScrollProps(), nullptr);
}

TEST_F(PlayerRecordsTest, MakingAPieceTakesItsRecipeOrItsFragments) {
    BagMainInfo& bag = bagMainInfo();
    bag.cacheEquips({{7, 3, 0, 10}, {8, 1, 2, 0}}, false);
    // Piece 3 uses up its 10 fragments in the same stack; piece 4 uses up the two pieces 1 of
    // stack 8 and gets the new stack 9.
    bag.storeMadePiece(7, 3);
    bag.storeMadePiece(9, 4);
    EXPECT_EQ(*bag.findEquipment(7), (EquipStack{7, 3, 1, 0}));
    EXPECT_EQ(bag.findEquipment(8), nullptr);
    EXPECT_EQ(*bag.findEquipment(9), (EquipStack{9, 4, 1, 0}));
}

TEST_F(PlayerRecordsTest, TabsListWhatTheyHaveInTheirOrder) {
    // Props 7 and 5 tie on sort, so the id decides between them and 9 comes last. The prop with a
    // count of 0 is not listed.
    for (const auto& [propsId, sort] : {std::pair{9, 2}, {7, 1}, {5, 1}})
        data.PropsData.put({.sysId = propsId, .sort = sort});
    bagMainInfo().init(
        {.props = {{1, 9, 1}, {2, 7, 1}, {3, 5, 1}, {4, 1103, 0}}, .equips = {{5, 3, 0, 4}, {6, 1, 2, 0}}});
    const auto listed = [](BagKind tab) {
        std::vector<int> ids;
        for (const BagItem& item : BagItem::list(tab))
            ids.push_back(item.sysId);
        return join(ids);
    };
    EXPECT_EQ(listed(BagKind::Prop), "5,7,9");
    EXPECT_EQ(listed(BagKind::Equipment), "1");
    EXPECT_EQ(listed(BagKind::EquipFragment), "3");

    // Both tabs find stack 5, but a sale mark belongs to the tab it was set on.
    BagItem::find(BagKind::EquipFragment, 5)->setSaleMark(2);
    EXPECT_EQ(BagItem::find(BagKind::Equipment, 5)->saleMark(), std::nullopt);
}

TEST_F(PlayerRecordsTest, FeedingUsesNoPotionThatWouldBeWasted) {
    data.PropsData.put({.sysId = 4, .detailValue = 150});
    bagMainInfo().initNewProps({{2, 4, 3}});
    const CardRecord young{.id = 1, .level = 1};
    CardFeeding feeding(2);
    const auto feed = [&](const CardRecord& hero) {
        const auto [fed, capped] = feeding.calLevel(hero);
        return std::pair(fed, capped);
    };
    // Hero 9 is already full and gets nothing. The young hero takes one potion of 150, reaches the
    // cap with the second and is refused a third.
    EXPECT_EQ(feed({.id = 9, .exp = 99, .level = 2}), std::pair(false, true));
    EXPECT_EQ(feed(young), std::pair(true, false));
    EXPECT_EQ(feed(young), std::pair(true, true));
    EXPECT_EQ(feed(young), std::pair(false, true));
    EXPECT_EQ(feed(card()), std::pair(true, true));
    // The three potions are spent, two on hero 1 and one on card 12, so this hero goes without
    // although it is not capped.
    EXPECT_EQ(feed({.id = 20, .level = 1}), std::pair(false, false));
    EXPECT_EQ(feeding.cardIds(), "1,2;9,0;12,1;");
    // Feeding keeps its own count; the bag's stack is not reduced by it.
    EXPECT_EQ(bagMainInfo().findProp(2)->num, 3);
}

TEST_F(PlayerRecordsTest, PropsLentAheadOfTheirAnswersGoBackButForThoseAnswered) {
    data.PropsData.put({.sysId = 4, .detailValue = 150});
    bagMainInfo().initNewProps({{2, 4, 2}, {3, 4, 1}});
    BagMainInfo& bag = bagMainInfo();
    EXPECT_TRUE(bag.lendProp(2) && bag.lendProp(3) && bag.lendProp(2));
    EXPECT_FALSE(bag.lendProp(3));
    // One answer settles a loan of prop 2 for good. The other two loans go back once, and the
    // second return finds nothing more to give.
    bag.settleLentProp();
    bag.returnLentProps();
    bag.returnLentProps();
    EXPECT_EQ(std::pair(bag.findProp(2)->num, bag.findProp(3)->num), std::pair(1, 1));
}

TEST_F(PlayerRecordsTest, TheExpPreviewAddsUpAndStaysInTheTable) {
    card().init_GrowInfo();
    const auto feed = [this](Amount exp) {
        const CardInfo::GrowStep step = card().get_GrowInfo(exp);
        return std::array{step.growLevel, step.beforePercent, step.afterPercent};
    };
    // An exactly filled bar shows 100 percent and no new level. The next 125 count on from there:
    // 100 + 125 is two levels and 25 percent.
    EXPECT_EQ(feed(50), (std::array{0, 50, 100}));
    EXPECT_EQ(feed(125), (std::array{2, 100, 25}));
    EXPECT_EQ(feed(9000), (std::array{4, 25, 100}));
}

TEST_F(PlayerRecordsTest, TeamsMarkTheirCardsAndCountDown) {
    LineupInfo& lineup = *cardMainInfo().LineupInfo;
    lineup.init({{"cardIds2", "12,-1,99"}, {"leader2", 12}, {"istatus2", 2}, {"remainTime2", 3}, {"cardIds3", "12"}});
    EXPECT_EQ(std::tie(card().teamIndex, card().isLeader), std::tuple(2, true));
    // Card 99 is not owned, yet its place in the team is kept with a null card, so positions do
    // not shift.
    EXPECT_EQ(lineup.getTeamCard(2)->at(2).card, nullptr);
    EXPECT_FALSE(lineup.getTeamCard(3));

    // The time left goes from 3 to 1 and then stops at 0 rather than turning to -1.
    for (const int left : {1, 0}) {
        Timers::fun_Instance().advance(clock.advance(2), 2);
        EXPECT_EQ(lineup.convRemainTime(2), left);
    }

    // With the 10 exp from the login this makes 230, enough for level 3, and team 3 becomes
    // available after the update.
    userInfo().addExp(220);
    lineup.updatePlayerNum();
    EXPECT_EQ(lineup.getStatus(3), TeamStatus::Idle);
}

} // namespace
} // namespace qm
