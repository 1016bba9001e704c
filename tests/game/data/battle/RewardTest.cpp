/*
 * Checks how the results of battles reach the player's records. Reply texts are read into
 * structures first and then applied to the user, bag, market and cards, so a reply that fails to
 * read changes nothing. Rewards are added to what is held, whereas balances sent by the server
 * replace it, which is why a sweep applies its rewards before its balances.
 */
#include "game/data/battle/Reward.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/battle/CombatCardLevelupInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "platform/core/Value.h"
#include "tests/support/SampleTables.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class RewardTest : public ::testing::Test {
protected:
    RewardTest() {
        putSampleTables(NativeDbManager::fun_Instance().data);
        userInfo().init({{"level", 1}, {"energy", 10}, {"gold", 100}, {"money", 5}});
        bagMainInfo().cacheEquips({{1, 1, 2, 3}}, false);
        player().ExchangeMainInfo->FuturesInfos = {{.futureId = 1, .num = 4}};
    }

    qm::Run run;
};

TEST_F(RewardTest, AmountsAreAddedAndLevelsClimbed) {
    // From level 1, 230 exp pay 100 and 120 for two levels and leave 10. Future 3 is not in the
    // market and is passed over; future 1 goes from 4 to 10.
    parseTaskResult(Reward::read(Value::parse(R"({"exp": 230, "gold": 50, "equips": [[1,1,1,1]], "props": [[9,7,2]],
        "futures": [[0,1,6], [0,3,6]], "cards": [[5,211,0,1,"0,0,0,0,0,0","1,0,0,0",1,80]]})")));
    const UserInfo& user = userInfo();
    EXPECT_EQ(std::tuple(user.level, user.exp, user.energy, user.gold, user.money), std::tuple(3, 10, 13, 150, 5));
    EXPECT_EQ(std::tuple(bagMainInfo().findEquipment(1)->num, bagMainInfo().findEquipment(1)->fragNum),
              std::tuple(3, 4));
    EXPECT_EQ(bagMainInfo().findProp(9)->num, 2);
    EXPECT_EQ(player().ExchangeMainInfo->FuturesInfos.at(0).num, 10);
    EXPECT_NE(cardMainInfo().getCardById(5), nullptr);
}

TEST_F(RewardTest, ASweepSumsItsRunsAndThenTakesTheServersBalances) {
    // The runs add up to 120 exp and 3 gold. The climb to level 2 does not show in energy, since
    // the server's 2 replaces it.
    parseSweepResult(SweepResult::read(Value::parse(R"({"energy": 2, "energyTime": 77, "money": 1, "rewards": [
        {"exp": 60, "gold": 1, "props": [[9,7,2]]}, {"exp": 60, "gold": 2}], "extraProps": [[9,7,1]]})")));
    const UserInfo& user = userInfo();
    EXPECT_EQ(std::tuple(user.level, user.gold, user.energy, user.energyTime, user.money),
              std::tuple(2, 103, 2, 77, 1));
    EXPECT_EQ(bagMainInfo().findProp(9)->num, 3);
}

TEST_F(RewardTest, CardGainsAreMeasuredFromTheOldCardAndSkipStrangers) {
    cardMainInfo().initCards({{.id = 1, .cardId = 211, .exp = 30, .level = 5}, {.id = 2, .cardId = 21, .level = 1}});
    // Card 1 goes from level 5 with 30 exp to level 7 with 20: 2 * 100 + 20 - 30 = 190. The gain
    // keeps the old card for comparison, and the unknown card 404 yields no entry.
    const auto gains = applyCardExps({{1, 20, 7}, {404, 1, 1}, {2, 40, 1}});
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(std::tuple(gains[0].addLevel, gains[0].addExp, gains[0].cardEntity.level), std::tuple(2, 190, 5));
    EXPECT_EQ(std::tuple(gains[0].oldProgress, gains[0].curProgress), std::tuple(30, 20));
    EXPECT_EQ(std::tuple(gains[1].addLevel, gains[1].addExp), std::tuple(0, 40));
    EXPECT_EQ(cardMainInfo().getCardById(1)->level, 7);
}

TEST_F(RewardTest, APreparedBattleIsCheckedWholeAndChargesCoinsOnlyForAHiredCard) {
    const auto prepared = [](int lastWave, int lastCard) {
        const auto side = [](int cardId) { return Value::row(CombatPVECardEntity{.cardId = cardId}.toRow()); };
        // The later wave is listed first on purpose: waves are placed by number, so wave 2 ends up
        // at index 1.
        const Value waves = Value::row(Value::row(lastWave, side(lastCard)), Value::row(1, side(211)));
        return CombatReadyReply::read({{"id", 4},
                                       {"energy", 3},
                                       {"energyTime", 9},
                                       {"gold", 60},
                                       {"playerCardList", side(211)},
                                       {"npcCardList", waves}});
    };
    // Waves 3 and 1 leave a gap, and card 404 is not in the tables; either one fails the whole
    // reply.
    EXPECT_THROW(prepared(3, 212), LineupError);
    EXPECT_THROW(prepared(2, 404), LineupError);

    // Without a hired card the reply's gold is ignored and 100 stays. With card 17 hired, the
    // balance of 60 is taken.
    combatMainInfo().parsePVECombatCard(prepared(2, 212), 0);
    EXPECT_EQ(combatMainInfo().rivalEntites.at(1).at(0).cardId, 212);
    EXPECT_EQ(std::tuple(userInfo().energy, userInfo().gold), std::tuple(3, 100));
    combatMainInfo().parsePVECombatCard(prepared(2, 212), 17);
    EXPECT_EQ(userInfo().gold, 60);
}

} // namespace
} // namespace qm
