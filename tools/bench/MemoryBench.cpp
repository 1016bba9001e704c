// Whether the game's memory grows as it is played. The process also holds the practice server and the frame's pixels.

#include "platform/core/Files.h"
#include "platform/engine/Engine.h"
#include "tools/bench/Tour.h"
#include "tools/drive/Steps.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <malloc.h>

namespace qm::bench {
namespace {

constexpr int kWarmRounds = 20;
constexpr int kRounds = 200;

/// A figure of this process that the kernel gives in kB.
double megabytes(const std::string& name) {
    const std::string status = readFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(name + ':') + name.size() + 1)) / 1024;
}

/// What the process holds: the resident pages once the allocator has given its free ones back, which it otherwise keeps
/// or returns as it sees fit, by several megabytes from one reading to the next.
double heldMegabytes() {
    malloc_trim(0);
    return megabytes("VmRSS");
}

/// What earlier benchmarks used is not this one's.
void forgetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void memoryOverRounds(benchmark::State& state) {
    const std::vector<drive::Line> tour = drive::readScript(QM_TOUR);
    for ([[maybe_unused]] auto iteration : state) {
        forgetPeak();
        drive::Playthrough game(tourPlayer());
        game.enter();
        setTourLineup();
        drive::Steps steps(game, std::nullopt);
        double warm = 0;
        for (int round = 1; round <= kRounds; ++round) {
            for (drive::Line line : tour) {
                steps.play(line);
                game.checkDrawing();
            }
            Engine::fun_Instance().draw();
            game.clearLog();
            if (round == kWarmRounds)
                warm = heldMegabytes();
        }
        state.counters["memory_growth"] = heldMegabytes() / warm;
        state.counters["peak_memory_mb"] = megabytes("VmHWM");
    }
}
BENCHMARK(memoryOverRounds)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace qm::bench
