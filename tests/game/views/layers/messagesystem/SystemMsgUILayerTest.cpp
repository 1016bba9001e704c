#include "platform/core/Value.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Layout.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace qm {
namespace {

using SystemMsgUILayerTest = GameTest;

// A ladder report, with its rival's name and its rank, is longer than the seeded letters, on one line or on several.
TEST_F(SystemMsgUILayerTest, ALongLetterWrapsShortOfItsTime) {
    enterAs("veteran");
    const std::string report = "天梯捷报：你在天梯挑战中战胜了程远帆，现在排名第311名。再接再厉，冲进前十！";
    const Value letter = Value::row(report, 0, "2026-12-29 09:51:42", 1);
    const Value line = Value::row(report, 0, "2026-12-29 09:51:42", -1);
    play("alter message.sys_back " + Value{{"messages", Value::row(letter, line)}}.dump());
    play("open msgSystem");
    play("expect text 再接再厉");
    play("wait 1");
    EXPECT_THAT(drive::layoutFaults(), testing::IsEmpty());
}

// A one-line letter is a button 63 points high, and the list leaves no gap between two of them.
TEST_F(SystemMsgUILayerTest, OneLineLettersStandOnButtonsSixtyThreeHighEdgeToEdge) {
    enterAs("veteran");
    const Value first = Value::row("欢迎来到港口。", 0, "2026-12-29 09:51:42", -1);
    const Value second = Value::row("祝你生意兴隆。", 0, "2026-12-29 09:52:42", -1);
    play("alter message.sys_back " + Value{{"messages", Value::row(first, second)}}.dump());
    play("open msgSystem");
    play("expect text 祝你生意兴隆");
    play("wait 1");
    std::vector<drive::Spot> buttons;
    for (const drive::Spot& spot : drive::spotsInSight()) {
        if (spot.name == "common/scroll/a_list0_n.png")
            buttons.push_back(spot);
    }
    ASSERT_EQ(buttons.size(), 2U);
    for (const drive::Spot& button : buttons)
        EXPECT_EQ(button.size.height, 63);
    EXPECT_EQ(std::abs(buttons[0].place.y - buttons[1].place.y), 63);
}

} // namespace
} // namespace qm
