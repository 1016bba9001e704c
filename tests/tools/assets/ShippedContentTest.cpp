/*
 * Loads the built static.db into StaticData and walks its tables, so that a bad row fails here
 * under its own id or name. One test also reads the content sources through assets::Content and
 * holds them against the columns that the row types declare. The others try the data in use:
 * figures are loaded and measured, cards advanced, fights played out and the ladder's bands
 * followed from rank 1.
 */
#include "platform/engine/animation/Skeleton.h"
#include "platform/engine/animation/SkeletonCache.h"
#include "rules/CardRecord.h"
#include "rules/CardRules.h"
#include "rules/CardStats.h"
#include "rules/combat/CombatCardHelp.h"
#include "rules/combat/CombatMain.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomBattle.h"
#include "tools/assets/Plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace qm {
namespace {

using testing::IsEmpty;

// The parameter is a copy and is changed in place. The lambda takes unsigned char because
// std::tolower is undefined for negative values, which bytes of UTF-8 text can be where char is
// signed.
std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A visitor for a row's columns() that keeps the column names and ignores the values. Returning
// itself lets the calls be chained.
struct ColumnNames {
    std::set<std::string> names;

    ColumnNames& operator()(std::string_view name, const auto&) {
        names.insert(lowered(std::string(name)));
        return *this;
    }

    // More specialised than the overload above, so it wins for Numbered fields. A field "skill"
    // with N = 4 declares skill1 to skill4; the 0 is a dummy value that leads back to the plain
    // overload.
    template <class T, int N>
    ColumnNames& operator()(std::string_view name, const Numbered<T, N>&) {
        for (int number = 1; number <= N; ++number)
            (*this)(fmt::format("{}{}", name, number), 0);
        return *this;
    }
};

class ShippedContentTest : public EngineTest {
protected:
    ShippedContentTest() : EngineTest(960, 640, QM_ASSET_ROOT) {
        // ASSERT macros cannot be used in a constructor, so a failed load is recorded here and the
        // test body still runs.
        EXPECT_EQ(data.fun_LoadData(QM_SERVER_DATA "/static.db"), std::nullopt);
    }

    StaticData data;
};

TEST_F(ShippedContentTest, NothingIsDefinedTwiceAndNoColumnIsMisspelt) {
    const assets::Content content = assets::Content::read(QM_CONTENT);
    assets::Plan plan(content);
    EXPECT_THAT(plan.problems().warnings, IsEmpty());

    // A set, so a misspelt column that many rows share is reported once.
    std::set<std::string> unread;
    data.forEachTable([&]<class Row>(Table<Row>&) {
        ColumnNames declared;
        Row().columns(declared);
        // Both sides are compared in lower case, so a difference in case alone is no misspelling.
        // Keys that begin with an underscore are left out of the check.
        for (const assets::Recipe& row : content.rows(Row::table))
            for (const auto& cell : row.members())
                if (!cell.key.starts_with('_') && !declared.names.contains(lowered(cell.key)))
                    unread.insert(fmt::format("{}.{}", Row::table, cell.key));
    });
    EXPECT_THAT(unread, IsEmpty());
}

TEST_F(ShippedContentTest, EveryFigureLoadsAndStandsAtAFightersHeight) {
    // Cards may share an image; the set has each figure loaded and measured once.
    std::set<int> images;
    for (const CardRow& card : data.CardData)
        images.insert(card.image);
    for (const int image : images) {
        ASSERT_TRUE(SkeletonCache::fun_Instance().load(fmt::format("armature/cards/{}.xml", image)));
        const Rect bounds = scene().add<Skeleton>(std::to_string(image)).localBounds();
        // Scaled by 0.55, a figure must stand 140 to 200 high, which allows unscaled bounds of
        // roughly 255 to 364.
        EXPECT_NEAR(bounds.height * 0.55, 170, 30) << image;
    }
}

TEST_F(ShippedContentTest, AdvancingNeverWeakensAHero) {
    for (const CardRow& form : data.CardData) {
        CardRecord card{.cardId = form.sysId, .level = 30, .props = {{1, 1, 1, 1, 1, 1}}, .star = 1};
        // Must be taken before advanceCard, which changes the card in place. Cards that it cannot
        // advance are skipped below.
        const CardStats before = CardStats::of(data, card);
        if (!advanceCard(data, card))
            continue;
        const CardStats after = CardStats::of(data, card);
        // Pointers to members let one loop compare all six figures; an equal figure passes.
        for (const auto stat : {&CardStats::hp, &CardStats::atk, &CardStats::def, &CardStats::power,
                                &CardStats::agility, &CardStats::intellectual})
            EXPECT_GE(after.*stat, before.*stat) << form.name << ' ' << form.sysId;
    }
}

TEST_F(ShippedContentTest, EveryHeroUsesAllFourSkillsInALongFight) {
    const auto fighter = [](int cardId, int skillLevel) {
        return CombatPVECardEntity{.cardId = cardId,
                                   .hp = 3000,
                                   .adAtk = 100,
                                   .adDef = 60,
                                   .skillLevel = {{skillLevel, skillLevel, skillLevel, skillLevel}}};
    };
    for (const CardRow& hero : data.CardData) {
        if (!isRecruitable(hero))
            continue;
        CombatCardHelp help;
        SteppedCombatTimer timer;
        // The fixed seed gives the dice the same start for each hero, so a failure can be
        // repeated.
        CombatMain battle({data, seededDice(1), help, timer});
        battle.initData({fighter(hero.sysId, 1)}, {fighter(20002, 0)}, 1);
        battle.startPVP();
        for (const int skill : data.BrokenData.at(hero.sysId).skill)
            EXPECT_TRUE(battle.getFightLog().written().find(std::to_string(skill)) != std::string::npos) << skill;
    }
}

TEST_F(ShippedContentTest, TheLadderBandsCoverEveryRankEachWithItsOwnRewardBag) {
    std::set<int> bags;
    // The first rank not yet covered. A band with sysId 1 and nextRank 10 moves it to 11, which
    // the next row's sysId must equal, so the table has to be walked in rank order.
    int next = 1;
    for (const LadderRewardRow& band : data.LadderRewardData) {
        EXPECT_EQ(band.sysId, next) << "a gap or an overlap before " << band.sysId;
        next = band.nextRank + 1;
        const GiftBagRow* bag = data.GiftBagData.find(band.reward);
        // Stops the test when the bag is unknown, because the next line dereferences the pointer.
        ASSERT_TRUE(bag) << band.sysId;
        EXPECT_EQ(bag->type, 3) << band.sysId;
        // insert reports false when an earlier band already gave this bag.
        EXPECT_TRUE(bags.insert(band.reward).second) << band.sysId;
    }
    // The last band must reach at least rank 999,999.
    EXPECT_GE(next, 1'000'000);
    // The reverse direction: a bag of type 3 that no band gives is an error too.
    for (const GiftBagRow& bag : data.GiftBagData)
        EXPECT_TRUE(bag.type != 3 || bags.contains(bag.sysId)) << bag.sysId;
}

} // namespace
} // namespace qm
