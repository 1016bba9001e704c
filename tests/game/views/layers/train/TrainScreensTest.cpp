/*
 * Plays the hero training screens: advancement, wearing and making equipment, skill points, the
 * reveal of a hero and the card pickers. Most tests seed a player, reach a screen by taps or add a
 * layer straight to the scene, and then check the shown text against the data objects. Where a tap
 * cannot reach a state, such as leaving while touches are blocked, the test calls the container or
 * the logic directly. Several tests depend on waits, because what a tap does changes while an
 * animation or a clock runs.
 */
#include "frame/managers/LogicSystemManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/BagLogic.h"
#include "game/logic/TrainLogic.h"
#include "game/nethandle/EquipmentNetHandle.h"
#include "game/views/layers/bag/BagUILayer.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/train/CardAttrInfoLayer.h"
#include "game/views/layers/train/CardBookLayer.h"
#include "game/views/layers/train/CardFragmentGet.h"
#include "game/views/layers/train/CardSkillLayer.h"
#include "game/views/layers/train/CardUpgradeLayer.h"
#include "game/views/layers/train/CardWhereOutLayer.h"
#include "game/views/layers/train/EquipmentGetWayLayer.h"
#include "game/views/layers/train/TouchBlock.h"
#include "game/views/layers/train/TrainSystemUILayer.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "platform/engine/Engine.h"
#include "platform/engine/text/Label.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"
#include "util/LocalTime.h"
#include "util/Text.h"

namespace qm {
namespace {

class TrainScreensTest : public GameTest {
protected:
    /// With one hero, as a row of a seed.
    void trainAlone(std::string_view hero, Value changes = Value::parse("{}")) {
        // Replaces the list of heroes by this one row, so CardInfosIndex.front() is the hero under
        // test. It must be set before enterAs() takes the changes over.
        changes.set("heroes", Value::row(Value::parse(hero)));
        enterAs("veteran", std::move(changes));
        play("tap picture top_ui/test_n.png");
        play("expect screen TrainSystem");
    }
};

TEST(StoryWrapTest, BreaksBetweenWholeCharactersOfAnyLength) {
    std::string story = "a b·😀";
    for (int i = 0; i < 30; ++i)
        story += "商";
    const std::vector<std::string> lines = set_lblList(story);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0] + lines[1], story);
    // The story has 35 characters: five of one, two or four bytes and 30 of three. With 11 on the
    // second line the first holds 24, and the joined lines equal the story, so no character was
    // split or lost.
    EXPECT_EQ(utf8len(lines[1]), 11);
    EXPECT_EQ(set_lblList(std::string(46, 'x')).back(), "x");
    EXPECT_TRUE(set_lblList("").empty());
}

TEST_F(TrainScreensTest, LeavingDuringAnAdvancementLosesNothingAndFreesTheTouches) {
    trainAlone(R"({"cardId": 10107, "level": 27, "slots": [21, 21, 1, 1, 1, 1]})");
    play("tap text 晋阶");
    play("expect widget TouchBlock");
    // Called directly because the TouchBlock is up and the advancement still runs.
    rootContainer().fun_Show("Main");

    // This tap works only if the block went away with the screen that was left.
    play("tap picture top_ui/bag_n.png");
    play("expect screen Bag");
    EXPECT_EQ(cardMainInfo().CardInfosIndex.front()->cardId, 10108);
    EXPECT_EQ(bagMainInfo().getSamePropById(1041)->num, 32);
    game->compareBooks();
}

TEST_F(TrainScreensTest, APieceJustWornIsNoLongerOfferedAsMaterial) {
    trainAlone(R"({"cardId": 10003, "level": 30})",
               Value::parse(R"({"props": {"1041": 0, "1042": 0, "1043": 0}, "equips": {"2302": 1}})"));
    // Cuts the bag's equipment down to the one piece that is worn next. The piece is looked up and
    // copied before the list is overwritten. Once it is worn, with the three props at zero,
    // nothing is left to offer as material.
    bagMainInfo().EquipmentInfos = {*bagMainInfo().EquipmentInfos.find(bagMainInfo().getEquipmentByEquipId(2302)->id)};
    play("tap widget slot1");
    play("tap text 确定");
    play("expect no widget EquipmentLayer");
    play("tap widget slot1");
    play("expect text 背包里没有附魔材料");
}

TEST_F(TrainScreensTest, TheUpgradeStripWritesItsButtonsAt20AndItsCountAt14) {
    trainAlone(R"({"cardId": 10107, "level": 27, "slots": [21, 21, 1, 1, 1, 1]})");
    const std::vector<Label*> texts =
        nodesOf<Label>(*nodesOf<CardUpgradeLayer>(*logic<TrainLogic>().m_TrainLayer).at(0));
    // Gives 0 when no label matches, so a missing text fails the comparison instead of reading
    // past the end of the list.
    const auto sizeOf = [&](auto matches) {
        const auto found = std::ranges::find_if(texts, [&](const Label* text) { return matches(text->text()); });
        return found == texts.end() ? 0.0 : (*found)->fontSize();
    };
    EXPECT_EQ(sizeOf([](std::string_view text) { return text == "升星"; }), 20);
    EXPECT_EQ(sizeOf([](std::string_view text) { return text == "晋阶"; }), 20);
    EXPECT_EQ(sizeOf([](std::string_view text) { return text.find('/') != std::string_view::npos; }), 14);
}

TEST_F(TrainScreensTest, TheSkillPointClockShowsFromEachTickTheTimeAsFromTheNext) {
    enterAs("veteran");
    userInfo().skillNum = 0;
    userInfo().skillTime = nowSeconds() + 600;
    Engine::fun_Instance().scene()->add<CardSkillLayer>([] {});
    play("within 0 expect text (10:00)");
    play("wait 1");
    // After one second 599 are left, yet the label reads 598, since a tick already writes the
    // value of the following one. After two seconds 598 are left and it reads 597.
    play("within 0 expect text (09:58)");
    play("wait 1");
    play("within 0 expect text (09:57)");
}

TEST_F(TrainScreensTest, AHeroBelowAPiecesLevelIsRefusedItAndOneWithoutVipThePoints) {
    // Level 5 is one short of the 6 that the piece in slot 2 asks for.
    trainAlone(R"({"cardId": 10007, "level": 5})",
               Value{{"vipLevel", 0}, {"skillNum", 0}, {"skillTime", 9'999'999'999}});
    play("tap widget slot2");
    play("expect text 需求等级：6级");
    play("tap text 确定");
    play("expect text 当前英雄等级不足无法穿戴该装备");
    play("tap 40 40");

    logic<TrainLogic>().fun_jumpToSkill();
    play("tap widget buyPoints");
    play("expect widget VipBuyConfirmLayer");
    EXPECT_FALSE(cardMainInfo().CardInfosIndex.front()->wears(2));
}

TEST_F(TrainScreensTest, TheRevealOfAnOwnedHeroOrAnUnknownOneClosesOnceItIsShown) {
    enterAs("veteran");
    for (const int cardId : {10021, 7}) {
        int closed = 0;
        CardFragmentGet::create(cardId, true).init_BtnOKFunc([&] { ++closed; });
        // Comes while the reveal is still running and must not close it; the same tap after two
        // seconds does.
        play("tap 480 320");
        play("wait 2");
        EXPECT_EQ(closed, 0);
        play(cardId == 7 ? "expect text 7个英雄碎片" : "expect text 30个英雄碎片");
        if (cardId != 7) {
            // A freshly built node gives the usual place of the stars, so the check holds only the
            // shift of 25 downwards and not the layout itself.
            const CardSpriteDetial usual;
            const auto shown = nodesOf<CardSpriteDetial>(*nodesOf<CardFragmentGet>(layerContainer()).at(0));
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_EQ(shown[0]->imgStars[0]->position(), usual.imgStars[0]->position() - Vec2(0, 25));
        }
        play("tap 480 320");
        play("expect no widget CardFragmentGet");
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(TrainScreensTest, TheTreeStaysOnAPieceMadeOfItsFragmentsAndLeavesOneMadeOfPieces) {
    enterAs("veteran",
            Value::parse(R"({"gold": 100000, "equips": {"2208": 2, "2207": 1}, "equipFragments": {"2307": 30}})"));
    play("tap picture top_ui/test_n.png");
    // Declared before the layer exists because the callback captures it by reference. It is set by
    // the time a synthesis is answered and the callback runs.
    EquipmentGetWayLayer* tree = nullptr;
    tree = &logic<TrainLogic>().m_TrainLayer->add<EquipmentGetWayLayer>(
        2408, [&](const NetModule::equipment::SynthesisReply& made) {
            tree->onBtnTreeClick(EquipmentGetWayLayer::madeNode(made.equipmentId), true);
        });
    play("tap widget material #3");
    play("expect text 30/8");
    play("tap text 合成");
    // Making the piece uses 8 of the 30 fragments, and the second crumb shows that the tree still
    // stands on that piece.
    play("expect text 22/8");
    play("expect widget crumb #2");

    play("tap widget crumb #1");
    play("tap widget material #1");
    play("tap text 合成");
    // This piece was made of other pieces, so the tree steps back to the root, where it now counts
    // as 1 of 1.
    play("expect no widget crumb #2");
    play("expect text 1/1");
    game->compareBooks();
}

TEST_F(TrainScreensTest, TheBagTellsWhereItsFragmentsDrop) {
    enterAs("veteran");
    play("tap picture top_ui/bag_n.png");
    for (const auto& [tab, count] : {std::pair("3", "/10)"), std::pair("4", " 12/3")}) {
        play(std::string("tap picture bag_ui/item") + tab + "btn_n.png");
        logic<BagLogic>().layer->ShowWhereOutLayer();
        play(std::string("expect text \"") + count + "\"");
        const std::vector<Label*> texts =
            nodesOf<Label>(*nodesOf<CardWhereOutLayer>(*Engine::fun_Instance().scene()).at(0));
        const Label& name = *texts.at(0);
        EXPECT_EQ(name.fontSize(), 18) << tab;
        // Compares two truths, so it also fails if the name on tab 3 is 108 wide.
        EXPECT_EQ(name.size().width == 108, tab == std::string_view("4")) << "equipment names wrap at 108";
        EXPECT_EQ((*std::ranges::find(texts, "获得途径", &Label::text))->fontSize(), 18);
        play("tap 40 300");
        play("expect no widget CardWhereOutLayer");
    }
}

TEST_F(TrainScreensTest, PickersKeepTheirTicksAndOnlyThePlainOneClosesFromOutside) {
    enterAs("veteran");
    play("tap picture top_ui/test_n.png");
    play("expect screen TrainSystem");
    const std::vector<const CardInfo*>& cards = cardMainInfo().CardInfosIndex;
    auto& picker = logic<TrainLogic>().m_TrainLayer->add<UpgradeCardBookLayer>([](CardBookItem&) { return true; });
    picker.updata_Content(cards, *cards[0]);
    // The hero being upgraded, cards[0], is not offered as material for itself.
    EXPECT_EQ(picker.contentData().size(), cards.size() - 1);
    play("tap text 唐味");
    // Outside the picker. It neither closes it nor clears the tick on cards[1].
    play("tap 20 300");
    play("wait 0.2");
    EXPECT_EQ(picker.selectedCards(), std::vector{cards[1]->id});
    play("tap text 确定");
    play("expect no widget UpgradeCardBookLayer");

    auto& plain = logic<TrainLogic>().m_TrainLayer->add<CardBookLayer>([](CardBookItem&) { return true; });
    // Four cards fill no second page, so both arrows have to stay on page 1.
    plain.updata_Content(std::vector(cards.begin(), cards.begin() + 4));
    for (const std::string_view arrow : {"next", "previous"}) {
        play(std::string("tap widget ") + std::string(arrow));
        EXPECT_EQ(plain.pageIndex(), 1) << arrow;
    }
    play("wait 0.2");
    play("expect widget CardBookLayer");
    play("tap 20 300");
    play("expect no widget CardBookLayer");
}

} // namespace
} // namespace qm
