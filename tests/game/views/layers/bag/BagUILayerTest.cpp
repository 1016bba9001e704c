#include "game/views/layers/bag/BagUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/data/UserInfo.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagScrollLayer.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

// What no tap in the bag leads to. The rest is played by the journeys.
class BagUILayerTest : public GameTest {
protected:
    BagUILayerTest() { enterAs("veteran", {{"gold", 0}, {"energy", 1}}); }

    BagUILayer& openBag() {
        play("open Bag");
        play("expect screen Bag");
        return *logic<BagLogic>().layer;
    }
};

TEST_F(BagUILayerTest, TheSellBoxSellsAllThatIsTickedAndLeavesNoMarks) {
    BagUILayer& bag = openBag();
    bag.ShowSellBox(true);
    play("tap picture props/1011.png #1");
    play("tap text 返回 near 售价");
    EXPECT_EQ(bagMainInfo().getSamePropById(1011)->sellNum, std::nullopt);

    bag.ShowSellBox(true);
    for (const char* tick : {"tap 101 495", "tap 208 495", "tap 315 495", "tap 101 495"})
        play(tick);
    play("expect text 1500");
    play("tap text 确定");
    play("expect account gold=1500");
    play("expect no widget BagSellBoxLayer");
    EXPECT_EQ(bagMainInfo().getSamePropById(1001)->num, 5);
    EXPECT_EQ(bagMainInfo().getSamePropById(1002), nullptr);
    game->compareBooks();
}

TEST_F(BagUILayerTest, AnEnergyPropIsUsedWithoutTheScreen) {
    logic<BagLogic>().send_UseEn_OutBagUI(bagMainInfo().getSamePropById(1002)->id);
    play("expect account energy=31");
    game->compareBooks();
}

TEST_F(BagUILayerTest, TheEncounterOpensTheHeroFragments) {
    fun_Notifier(LOGIC::BAG, LOGIC_ACTION::Encounter2Bag);
    play("expect picture bag_ui/item3btn_s.png");
    EXPECT_EQ(logic<BagLogic>().selection()->sysId, 10001);
}

TEST_F(BagUILayerTest, TheZoomListShowsTheLinesOfATab) {
    auto& list = openBag().addAt<BagScrollLayer>({500, 100}, "bag", BagKind::CardFragment);
    EXPECT_EQ(list.totalCount(), 3);
    play("expect text 120/10");
    list.setMultiple(true);
    play("expect picture a_check_box_normal.png");
}

} // namespace
} // namespace qm
