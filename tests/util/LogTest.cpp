/*
 * Catches log lines through the sink of Diagnostics to check when they are written and how they
 * begin and end, then checks how a record is printed as text.
 */
#include "util/Log.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Value.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct Reporter {};

TEST(Log, PrintsOnlyWhenOnAndNamesTheWriter) {
    std::vector<std::string> lines;
    qm::Run run;
    Diagnostics::fun_Instance().setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const Reporter reporter;
    // Logged before printing is on, so it must not reach the sink, and lines[0] is the "level 3"
    // line.
    cclog(&reporter, "unheard");
    Log::fun_Instance().setPrinting(true);
    cclog(&reporter, "level %d", 3);
    for (int line = 2; line <= 10; ++line) {
        // Without arguments the format is written as it stands, and a null writer leaves out the
        // name in brackets.
        cclog(nullptr, "100%% %s");
    }
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(lines[0].ends_with("s[Reporter]:level 3")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("s,100%% %s")) << lines[1];
    EXPECT_EQ(lines[8].find(" KB,"), std::string::npos);
    // The tenth line carries a memory figure, the ninth does not.
    EXPECT_NE(lines[9].find(" KB,"), std::string::npos);
}

TEST(Log, RecordsAreCutAtThreeLevelsAndKeepNoSecrets) {
    const Value record = Value::parse(R"({"a":{"b":{"c":{"d":1}}},"list":[1,"x",true],"password":"p","sessionId":7})");
    // The table under "c" would be a fourth level, so its contents are dropped.
    EXPECT_EQ(print_table_text(record), R"({a={b={c=}},list={1,"x",true},password=***,sessionId=***})");
    EXPECT_EQ(print_table_text({}), "nil");
}

} // namespace
} // namespace qm
