#include "platform/core/Value.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Layout.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace qm
