/*
 * Walks a combat preload through its stages and checks the text and percentage shown at each step.
 * The plan names one fighter for the player and two waves of one rival, so three fighters are
 * counted. The test reports finished files itself through fileLoaded(), and the waits between let
 * the preload move on to its next stage. Both callbacks write into locals, which must therefore
 * outlive the preload's work.
 */
#include "game/views/layers/combat/public/CombatPreload.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/battle/BattleFiles.h"
#include "platform/core/Locations.h"
#include "platform/zq/LanguageProperties.h"
#include "server/ledger/Stage.h"
#include "tests/support/EngineTest.h"
#include "util/Format.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CombatPreloadTest : public EngineTest {
protected:
    CombatPreloadTest() : EngineTest(960, 640, locations::assets()) {
        EXPECT_EQ(db.fun_LoadData(locations::serverData() / "static.db"), std::nullopt);
    }

    StaticData& db = NativeDbManager::fun_Instance().data;
};

TEST_F(CombatPreloadTest, EachStageCountsItsFilesOnItsStretchOfTheBar) {
    const CardRow& card = *db.CardData.begin();
    const CombatLineup side{server::fighterOf(db, {.cardId = card.sysId, .level = 1, .star = 1})};
    // The same card in two waves is loaded once for each.
    const CombatPreload::Plan plan{side, {side, side}, nullptr};
    // Files for one fighter. The plan counts three such fighters, hence the 3 * effects below;
    // with none, the effect stage would have no file to report.
    const auto effects = static_cast<int>(prevLoadCardEffect(side).size());
    ASSERT_GT(effects, 0);

    std::vector<std::pair<std::string, int>> shown;
    bool done = false;
    auto& preload = scene().add<CombatPreload>(
        plan, [&](const std::string& text, int percent) { shown.emplace_back(text, percent); }, [&] { done = true; });
    preload.start();
    const auto stage = [&](std::string_view key, int n) { return formatText("%s(%d/3)", zq::text(key), n); };
    EXPECT_THAT(shown, ElementsAre(Pair(stage("loading.info.armature", 0), 16)));
    for (int file = 1; file <= 3; ++file)
        preload.fileLoaded();
    EXPECT_THAT(shown,
                ElementsAre(Pair(stage("loading.info.armature", 0), 16), Pair(stage("loading.info.armature", 1), 24),
                            Pair(stage("loading.info.armature", 2), 32), Pair(stage("loading.info.armature", 3), 40)));
    // Moving on to the effects must not shift the bar: it stays at 40, where the skeletons left
    // it.
    wait(0.1);
    ASSERT_EQ(shown.back().second, 40) << shown.back().first;
    shown.clear();
    for (int file = 1; file <= 3 * effects; ++file)
        preload.fileLoaded();
    EXPECT_THAT(shown.back(),
                Pair(formatText("%s(%d/%d)", zq::text("loading.info.effect"), 3 * effects, 3 * effects), 64));
    shown.clear();
    wait(0.1);
    // No scene: its two stages pass at once, and the skeletons, loaded already or not, count one by one.
    wait(2);
    // The last count spreads 26 points over three skeletons from 72 on: 72 + 26/3 is 80.67, shown
    // as 81, then 89.33 as 89, then 98.
    EXPECT_THAT(shown,
                ElementsAre(Pair(zq::text("loading.info.scene_effect") + "(0/0)", 64),
                            Pair(zq::text("loading.info.scene") + "(0/0)", 68), Pair(zq::text("loading.info.init"), 72),
                            Pair(stage("loading.info.init", 1), 81), Pair(stage("loading.info.init", 2), 89),
                            Pair(stage("loading.info.init", 3), 98), Pair(zq::text("loading.info.finish"), 100)));
    EXPECT_TRUE(done);
}

} // namespace
} // namespace qm
