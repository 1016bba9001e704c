// What a frame of a full battle costs the processor on the real screen, drawing included but not its pixels.

#include "frame/managers/UserConfigManager.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"
#include "tools/bench/Measure.h"
#include "tools/drive/StagedBattle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qm::bench {
namespace {

constexpr double kFrame = 1.0 / 60;

bool allAlive(const CombatCards& side) {
    return side.size() == 5 && std::ranges::all_of(side, &CombatCard::isAlive);
}

/// Counts the frames from the march in until the first fighter falls, with auto combat playing the ultimates. Several
/// battles give enough of them for a percentile.
void battleFrame(benchmark::State& state) {
    const drive::StagedBattle battle{
        .stage = {.waves = {{20009, 20012, 20007, 20013, 20005}}, .level = 28, .skillLevel = 10}, .star = 3};
    std::vector<double> frames;
    for ([[maybe_unused]] auto _ : state) {
        drive::Playthrough game(battle.setup());
        game.enter();
        UserConfigManager::fun_Instance().Data.autoCombat = true;
        const Handle fight = battle.open(game);
        Engine& engine = Engine::fun_Instance();
        engine.canvas().setRasterising(false);
        while (fight && allAlive(fight->combatMain().intilSelfCards()) &&
               allAlive(fight->combatMain().intilRivalCards())) {
            frames.push_back(processorSeconds([&] {
                game.step(kFrame);
                engine.draw();
            }));
        }
    }
    state.counters["battle_frame_share"] = percentile(std::move(frames), 0.99) / kFrame;
}
BENCHMARK(battleFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm::bench
