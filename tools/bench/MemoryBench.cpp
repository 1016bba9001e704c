// Whether the game's memory grows as it is played. The process also holds the practice server and the frame's pixels.

#include "platform/core/Files.h"
#include "platform/engine/Engine.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Tour.h"
#include "tools/drive/Steps.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include <malloc.h>

namespace qm::bench {
namespace {

constexpr int kWarmRounds = 20;
constexpr int kRounds = 200;
/// What the process holds moves by some 0.2 % from one round to the next, and by 0.7 % in a round that happened to show
/// a rare picture (a level risen, a critical hit, a line of chat), which the texture cache keeps until the scene next
/// changes: round 20 and round 200 each stand for the ten rounds that end with it, by the median of their readings.
constexpr int kReadings = 10;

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
        std::vector<double> warm;
        std::vector<double> late;
        for (int round = 1; round <= kRounds; ++round) {
            for (drive::Line line : tour) {
                steps.play(line);
                game.checkDrawing();
            }
            Engine::fun_Instance().draw();
            game.clearLog();
            if (round > kWarmRounds - kReadings && round <= kWarmRounds)
                warm.push_back(heldMegabytes());
            else if (round > kRounds - kReadings)
                late.push_back(heldMegabytes());
        }
        state.counters["memory_growth"] = percentile(late, 0.5) / percentile(warm, 0.5);
        state.counters["peak_memory_mb"] = megabytes("VmHWM");
    }
}
BENCHMARK(memoryOverRounds)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace qm::bench
