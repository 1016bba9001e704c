#include "tools/drive/TownMonth.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Run.h"

#include <gmock/gmock.h>

namespace qm::drive {
namespace {

using testing::IsEmpty;

/// Nine days: long enough for the lists that are kept a week to have been trimmed. docs/town.md gives the figures of a
/// whole month, which `quelmarch-drive --town-days 30` repeats.
constexpr int kDays = 9;
/// Every fifth of the town lives here, from the top of the ladder to its bottom: each act comes as often, and costs a
/// fraction under the sanitizers.
constexpr int kEveryResident = 5;

void thinTown(server::Content& content) {
    Value residents = Value::array();
    const Value& all = content.settings["townsfolk"];
    for (int row = kEveryResident; row <= all.size(); row += kEveryResident)
        residents.push(all.column(row));
    content.settings.set("townsfolk", residents);
}

TEST(TownMonth, OverAWeekTheBooksBalanceNoListOutgrowsItsKeepingAndALateComerFindsEveryListFull) {
    qm::Run run;
    TownMonth month({}, thinTown);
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
