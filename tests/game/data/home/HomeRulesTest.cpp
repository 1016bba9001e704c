/*
 * Checks three separate rules of the home screens with tables built in place: energy that returns
 * over time, runs of gold purchases, and the catalogue's choice and order of entries.
 */
#include "game/data/home/Catalogue.h"
#include "game/data/home/EnergyClock.h"
#include "rules/GoldHandRules.h"
#include "rules/tables/StaticData.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;

TEST(EnergyClock, CountsPointsForAnyStep) {
    // A point is due when the countdown ends and every 300 seconds after that. For 450 seconds
    // from 100, points fall at 100 and 400, leaving 250. A clock set back changes nothing.
    const struct {
        int countdown, step, due, left;
    } cases[] = {{100, 1, 0, 99},    {10, 10, 1, 300},       {100, 300, 1, 100},
                 {100, 450, 2, 250}, {100, 86400, 288, 100}, {100, -3600, 0, 100}};
    for (const auto& [countdown, step, due, left] : cases) {
        EnergyClock clock(10000, countdown);
        EXPECT_EQ(clock.advanceTo(10000 + step), due) << step;
        EXPECT_EQ(clock.countdown(), left) << step;
    }
    EXPECT_EQ(EnergyClock(0, 120).secondsFor(5), 1320);
    // A limit as high as the server may send.
    EXPECT_EQ(EnergyClock(0, 120).secondsFor(2'000'000'000), 599'999'999'820);
}

TEST(GoldHandRules, ARunEndsAtARiseInPriceTheAllowanceOrTheTable) {
    StaticData data;
    for (int position = 1; const int money : {10, 10, 20, 20, 20})
        data.GoldHandData.put({position++, money});
    // The run stops before the price rises from 10 to 20. The next one, from position 3, is cut to
    // two by the allowance.
    EXPECT_THAT(goldHandRun(data, 10, 0, 9), FieldsAre(2, 20, 210 * (104 + 108)));
    EXPECT_THAT(goldHandRun(data, 10, 2, 2), FieldsAre(2, 40, 210 * (112 + 116)));
    EXPECT_THAT(goldHandRun(data, 10, 5, 9), FieldsAre(0, 0, 0));
    // Past the end of the table the last price goes on.
    EXPECT_EQ(goldHandPrice(data, 6), 20);
}

TEST(Catalogue, ListsFirstFormsOfHeroesAndEquipmentByLevel) {
    StaticData data;
    data.CardData.put({.sysId = 1, .cardMark = "1,2", .roleClassify = 1});
    data.CardData.put({.sysId = 2, .cardMark = "1,2", .roleClassify = 1});
    data.CardData.put({.sysId = 3, .cardMark = "3", .roleClassify = 2});
    // Cards 1 and 2 share a mark, so the first stands for both.
    EXPECT_THAT(catalogueCards(data), ElementsAre(Field(&CardRow::sysId, 1)));

    // Filled out of order: level sorts first, then id. Number 1999 is left out.
    for (const auto& [id, level] : {std::pair{1999, 1}, {2000, 9}, {2002, 5}, {2001, 5}})
        data.EquipmentData.put({.sysId = id, .level = level});
    const auto withId = [](int id) { return Field(&EquipmentRow::sysId, id); };
    EXPECT_THAT(catalogueEquipment(data), ElementsAre(withId(2001), withId(2002), withId(2000)));
}

} // namespace
} // namespace qm
