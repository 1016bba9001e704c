#include "frame/managers/AudioManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/home/HomeInfo.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace qm {
namespace {

// The rename popup's dice and checks, and the signature that waits. The journeys play the rest.
class PlayerInfoTest : public GameTest {
protected:
    PlayerInfoTest() {
        enterAs("veteran");
        play("tap picture top_ui/userphoto_bg2.png");
        play("expect screen PlayerInfo");
        play("wait 1");
    }

    void sign(std::string_view text) {
        play("tap widget EditBox near 编辑");
        play("type " + std::string(text));
        play("key enter");
    }
};

// Within the panel's frame, its gold edge, corners and shadow, by this much.
TEST_F(PlayerInfoTest, EveryControlOnThePanelStaysClearOfItsFrame) {
    constexpr double kFrame = 24;
    const std::vector<drive::Spot> spots = drive::spotsInSight();
    const auto panel = std::ranges::find(spots, "playerinfo_ui/info_bg.png", &drive::Spot::name);
    ASSERT_NE(panel, spots.end());
    const Rect frame = Rect::around(panel->place, panel->size);
    const Rect inside{frame.x + kFrame, frame.y + kFrame, frame.width - 2 * kFrame, frame.height - 2 * kFrame};
    for (const drive::Spot& spot : spots) {
        const Rect box = Rect::around(spot.place, spot.size);
        // Layers over the whole window listen too.
        if (spot.listens && spot.size.width < frame.width && inside.contains(spot.place)) {
            EXPECT_EQ(inside.intersection(box), box) << spot.name << " at " << spot.place.x << ", " << spot.place.y;
        }
    }
}

TEST_F(PlayerInfoTest, TheDiceGoesRoundTheSuggestions) {
    player().randomNickname = {"林远帆", "沈听潮", "叶千里"};
    play("tap text 改名");
    for (const char* shown : {"沈听潮", "叶千里", "林远帆"}) {
        play("tap picture playerinfo_ui/dice_n.png");
        play(std::string("expect text ") + shown);
    }
}

TEST_F(PlayerInfoTest, ARenameNeedsMoreThanTwoHundred) {
    userInfo().money = 200;
    play("tap text 改名");
    play("tap widget EditBox near 请签下你的大名");
    play("type 海大老板");
    play("tap text 确定");
    play("expect text 金条数量不足");
    EXPECT_EQ(userInfo().nickname, "海老板");
}

TEST_F(PlayerInfoTest, ARefusedSignatureKeepsTheOneThatWaits) {
    sign("好好做生意");
    sign("\"\"");
    play("expect text 您输入的内容需在1-20字内");
    play("expect text 好好做生意");
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen MAIN");
    play("wait 1");
    EXPECT_EQ(player().HomePlayer->sign, "好好做生意");
}

TEST_F(PlayerInfoTest, AnUnchangedSignatureIsNotSent) {
    const std::string before = player().HomePlayer->sign;
    play("alter home.sign_back description=不应发送 code=101");
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen MAIN");
    play("wait 1");
    play("expect no text 不应发送");
    EXPECT_EQ(player().HomePlayer->sign, before);
}

// A card chosen from the book sounds as a tap and then as the book closes, as a touch beside the book closes it.
TEST_F(PlayerInfoTest, TheBookClosesWithItsSoundOnceACardIsChosen) {
    // Each effect played takes the next id, so two probes tell how many played between them.
    const auto probe = [] {
        return static_cast<unsigned>(AudioManager::fun_Instance().fun_playCustomEffect(Effect::NormalCommit));
    };
    for (const auto& [choose, sounds] : {std::pair("tap widget CardBookItem #2", 2U), std::pair("tap 20 20", 1U)}) {
        play("tap text 更换肖像");
        play("expect picture common/cards_book/window_book.png");
        play("wait 1");
        const unsigned before = probe();
        play(choose);
        play("expect no picture common/cards_book/window_book.png");
        EXPECT_EQ(probe() - before - 1, sounds) << choose;
    }
}

} // namespace
} // namespace qm
