#include "tools/drive/TownMonth.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Run.h"

#include <gmock/gmock.h>

namespace qm::drive {
namespace {

using testing::IsEmpty;

/// A week and a day: long enough for the lists that are kept a week to be trimmed. docs/town.md gives the figures of a
/// whole month, which `quelmarch-drive --town-days 30` repeats.
constexpr int kDays = 8;

TEST(TownMonth, OverAWeekTheBooksBalanceNoListOutgrowsItsKeepingAndALateComerFindsEveryListFull) {
    qm::Run run;
    TownMonth month;
    int refusals = 0;
    for (int day = 1; day <= kDays; ++day) {
        const TownDay figures = month.playDay();
        EXPECT_GT(figures.requests, figures.refusals);
        refusals += figures.refusals;
    }
    // The rookie is refused what his level does not open yet, which must change nothing.
    EXPECT_GT(refusals, 0);
    for (const auto& [list, rows] : month.newcomerLists())
        EXPECT_GT(rows, 0) << list;
    EXPECT_THAT(month.findings(), IsEmpty());
    EXPECT_THAT(run.get<Diagnostics>().problems(), IsEmpty());
}

} // namespace
} // namespace qm::drive
