#include "rules/combat/CombatCardHelp.h"
#include "rules/combat/CombatMain.h"
#include "tests/support/RandomBattle.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

/// Five against five with skills and buffs, too healthy to fall, through the whole budget of a campaign battle. It
/// includes the making of the cards, the timer, the own side's ultimates and the text of the log.
void battleVsRealTime(benchmark::State& state) {
    constexpr double kHealth = 100'000;
    RandomBattle world(1);
    const CombatLineup own = world.lineup(5, kHealth);
    const CombatLineup rivals = world.lineup(5, kHealth);
    for ([[maybe_unused]] auto _ : state) {
        CombatCardHelp cardHelp;
        SteppedCombatTimer timer;
        CombatMain battle({world.db, seededDice(1), cardHelp, timer});
        battle.initData(own, rivals, 1);
        auto result = WaveResult::Running;
        battle.startPVE({.newJsoncallback = [](const std::string& group) { benchmark::DoNotOptimize(group.data()); },
                         .endCallback = [&](WaveResult how) { result = how; }},
                        1);
        while (timer.step()) {
            if (const CombatCard* card = battle.getSelfSkillCard())
                battle.startUltimateSkill(card->id);
        }
        if (result != WaveResult::TimeOut)
            state.SkipWithError("the battle ended early");
    }
    state.counters["battle_vs_real_time"] = benchmark::Counter(static_cast<double>(COMBAT_PVE_TIME) / kTicksPerSecond,
                                                               benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(battleVsRealTime)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
