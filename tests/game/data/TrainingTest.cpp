/*
 * Checks the rules for training cards: how they are sorted, what can be improved, recruited or
 * made, and what enchanting costs. Each test puts cards, fragments or equipment into the shared
 * records and then asks free functions that read those records and the static tables. Enchanting
 * is the case that changes them: materials are listed from the bag, amounts are chosen, and the
 * resulting text is applied to a card and the bag.
 */
#include "game/data/card/Training.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "platform/core/Files.h"
#include "platform/core/Locations.h"
#include "tests/support/SampleTables.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class TrainingTest : public testing::Test {
protected:
    // The refusals are the game's texts.
    TrainingTest() {
        run.emplace<Files>(locations::assets(), state.path());
        putSampleTables(data);
    }

    // Hands out the stored card itself, so a test that writes to the result changes the record
    // that the rules read.
    static CardInfo& own(const CardRecord& card) { return cardMainInfo().initNewCard(card); }

    // Declared before run and so destroyed after it: the directory outlives the Files object that
    // was given its path.
    TempDir state;
    qm::Run run;
    StaticData& data = NativeDbManager::fun_Instance().data;
};

TEST_F(TrainingTest, EachOrderPutsTheHighestFirstAndBreaksTies) {
    own({.id = 1, .cardId = 212, .level = 3, .star = 1, .cardCombat = 100});
    own({.id = 2, .cardId = 211, .level = 3, .star = 5, .cardCombat = 300});
    own({.id = 3, .cardId = 21, .level = 9, .star = 2, .cardCombat = 100});
    bagMainInfo().initNewFragments({{1, 211, 20}, {2, 21, 29}});

    // Ties are part of the expectation: cards 1 and 3 share a combat of 100 and 3 goes first;
    // cards 1 and 2 share level 3 and 2 goes first.
    const std::pair<CardOrder, std::vector<int>> cases[] = {
        {CardOrder::Combat, {2, 3, 1}}, {CardOrder::Level, {3, 2, 1}},     {CardOrder::Quality, {1, 2, 3}},
        {CardOrder::Star, {2, 3, 1}},   {CardOrder::Fragments, {3, 2, 1}}, {CardOrder::StarUpFirst, {1, 2, 3}},
    };
    for (const auto& [order, expected] : cases) {
        // Sorts a copy of the index, so each order starts from the same sequence.
        std::vector<const CardInfo*> cards = cardMainInfo().CardInfosIndex;
        sortCards(cards, order);
        EXPECT_EQ((std::vector{cards[0]->id, cards[1]->id, cards[2]->id}), expected) << static_cast<int>(order);
    }
}

TEST_F(TrainingTest, ACardWithNothingLeftToGainCannotBeImproved) {
    CardInfo& card = own({.id = 1, .cardId = 212, .level = 1, .props = {{1, 1, 1, 1, 1, 1}}, .star = 5});
    bagMainInfo().initNewFragments({{1, 211, 50}});
    // All slots are filled and the star is 5, so even 50 fragments bring nothing.
    EXPECT_FALSE(canImprove(card));
    card.star = 4;
    // The star was written directly, so the values derived from it are refreshed before the card
    // is judged.
    EXPECT_TRUE(canImprove(card.refreshLevelupInfo()));
}

TEST_F(TrainingTest, ReadyHeroesLeadTheRecruitListAndTheRestFollowByFragments) {
    const auto first = [](int fragments21, int fragments211) {
        bagMainInfo().initNewFragments({{1, 21, fragments21}, {2, 211, fragments211}});
        return recruitList().at(0).card->sysId;
    };
    // Hero 211 is ready with 10 fragments, while 29 leave hero 21 one short. When both are ready,
    // or tie unready, 21 leads.
    EXPECT_EQ(first(29, 10), 211);
    EXPECT_EQ(first(30, 99), 21);
    EXPECT_EQ(first(3, 9), 211);
    EXPECT_EQ(first(3, 3), 21);
}

TEST_F(TrainingTest, MakingNeedsWholePiecesInTheirSumAndTheCoins) {
    struct Case {
        int piece;
        std::vector<EquipStack> bag;
        Amount gold;
        std::string_view refusal;
    };
    // Piece 4 takes two whole pieces 1 and 300 coins; 99 fragments do not count as the second
    // piece. Piece 3 takes 10 fragments, and five finished ones do not make up for the missing
    // tenth.
    const Case cases[] = {
        {4, {{1, 1, 1, 99}}, 300, "不可合成"}, {4, {{1, 1, 2, 0}}, 299, "金币不够"},
        {4, {{1, 1, 2, 0}}, 300, ""},          {3, {{3, 3, 5, 9}}, 1000, "碎片不可合成"},
        {3, {{3, 3, 0, 10}}, 1000, ""},        {1, {{1, 1, 1, 0}}, 1000, "碎片不可合成"},
    };
    for (const auto& [piece, bag, gold, refusal] : cases) {
        bagMainInfo().init({.equips = bag});
        userInfo().gold = gold;
        EXPECT_EQ(whyNotMakeable(data.EquipmentData.at(piece)), refusal) << piece << " with " << gold;
    }
}

TEST_F(TrainingTest, ALowPieceMadeOfItsFragmentsShowsNoRecipeEvenWhenTheyAreComplete) {
    bagMainInfo().init({.equips = {{3, 3, 0, 10}}});
    // The answer depends on how the piece is made, not on the bag: piece 4 shows its recipe
    // although no piece 1 is held.
    EXPECT_FALSE(isMadeInTree(data.EquipmentData.at(3)));
    EXPECT_TRUE(isMadeInTree(data.EquipmentData.at(4)));
}

TEST_F(TrainingTest, EnchantingSpendsWhatWasChosenAndWastesWhatDoesNotFit) {
    CardInfo& card = own({.id = 1, .cardId = 211, .level = 1, .props = {{11}}, .star = 1});
    bagMainInfo().init({.equips = {{7, 3, 2, 5}}});
    // One stack gives two materials, its whole pieces at 25 energy each and its fragments at 2
    // each.
    std::vector<EnchantMaterial> materials = enchantMaterials();
    ASSERT_EQ(materials.size(), 2U);
    EXPECT_EQ(std::pair(materials[0].eng, materials[1].eng), std::pair(25, 2));
    materials[0].useNum = 2;
    materials[1].useNum = 3;
    const double power = card.power;

    ASSERT_EQ(chosenMaterials(materials), "7,2,1;7,3,2");
    // The choice offers 2 * 25 + 3 * 2 = 56, but the slot stops at 60 and the surplus is lost. The
    // stack still pays in full, leaving 0 pieces and 2 fragments.
    applyEnchanting(card, 1, chosenMaterials(materials));
    EXPECT_EQ(card.enchantEnergy(1), 60);
    EXPECT_EQ(card.power, power + 4);
    EXPECT_EQ(EquipStack(*bagMainInfo().findEquipment(7)), (EquipStack{7, 3, 0, 2}));
}

TEST_F(TrainingTest, ASkillsTextHoldsTheValuesOfItsLevel) {
    data.BuffData.put({.sysId = 5, .dataBase = 10, .dataLv = 1.5});
    // At level 5 the buff gives 10 + 5 * 1.5 = 17.5, put in wherever {1} occurs. Effect id 0
    // leaves {0} as it stands.
    EXPECT_EQ(skillEffectText({.mathDescribe = "{0}，{1}，再{1}", .skillEffectID = {{0, 5}}}, 5), "{0}，17.5，再17.5");
}

} // namespace
} // namespace qm
