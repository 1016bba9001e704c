#include "frame/base/BaseLayer.h"
#include "frame/managers/GameManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/data/sea/SeaMainInfo.h"
#include "game/data/store/ShopStoreMainInfo.h"
#include "platform/engine/text/Label.h"
#include "tests/support/GameTest.h"

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace qm {
namespace {

class GoodsShopScreenTest : public GameTest {
protected:
    /// Each of the last ten seconds that the countdown of the screen shown takes, in turn, over a while.
    std::vector<std::string> countdown(double seconds) {
        static const std::regex kLastSeconds("00:00:0\\d");
        std::vector<std::string> shown;
        const std::function<void(const Node&)> read = [&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label &&
                                                                       std::regex_match(label->text(), kLastSeconds) &&
                                                                       (shown.empty() || shown.back() != label->text()))
                shown.push_back(label->text());
            for (const Node* child : node.children())
                read(*child);
        };
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game->step();
            read(*gameManager().CurrentLayer);
        }
        return shown;
    }
};

TEST_F(GoodsShopScreenTest, TheRenewalThatIsDueGoesOutOnTheTickThatReachesZeroAndOnlyTheSeaShowsIt) {
    struct Case {
        std::string_view screen;
        std::function<int&()> seconds;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"SeaShop", []() -> int& { return seaInfo().perCoolingTime; }, {"00:00:02", "00:00:01", "00:00:00"}},
        {"ExchangeShop",
         []() -> int& { return player().ExchangeMainInfo->ShopInfo.perCoolingTime; },
         {"00:00:02", "00:00:01"}},
        {"Shop",
         []() -> int& { return player().ShopStoreMainInfo->ShopInfo.perCoolingTime; },
         {"00:00:02", "00:00:01"}},
    };
    enterAs("veteran");
    for (const Case& each : cases) {
        play("open " + std::string(each.screen));
        play("expect screen " + std::string(each.screen));
        countdown(1);
        each.seconds() = 3;
        const std::vector<std::string> shown = countdown(4.5);
        // The renewal's answer starts the count again from the next renewal hour.
        ASSERT_GT(each.seconds(), 60) << each.screen;
        EXPECT_EQ(shown, each.shown) << each.screen;
        play("open Main");
    }
}

// A way back set by another screen is used once: when that screen does not open, the next back leads to the hub.
TEST_F(GoodsShopScreenTest, AWayBackThatDoesNotOpenLeavesTheHubsInItsPlace) {
    enterAs("veteran");
    play("open Shop");
    play("expect screen Shop");
    BaseLayer& shop = *gameManager().CurrentLayer;
    shop.setReturnType("Nowhere");
    shop.returnFunction();
    play("wait 1");
    play("expect screen Shop");
    EXPECT_EQ(shop.returnType, "Store");
    shop.returnFunction();
    play("expect screen Store");
}

} // namespace
} // namespace qm
