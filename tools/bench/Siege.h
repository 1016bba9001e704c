#pragma once

#include "tests/support/RunningServer.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <stop_token>
#include <vector>

namespace qm::bench {

/// How long each of a logged-in player's requests waits for its answer, in milliseconds from when it was due, while
/// `attack` works on the server from a thread of its own: one way to read every door of the server. The requests are
/// due at a steady pace for five seconds. The attack has a head start, and is asked to stop once the player is done.
/// Throws when the player's connection ends or a request of his is refused, and passes on what the attack throws.
std::vector<double> playerWaitsUnder(const RunningServer& server, const std::function<void(std::stop_token)>& attack);

/// Starts the server program on a state of its own, reads the player's waits under the attack, and states their 99th
/// percentile as the figure. A failure of the player or of the attack is the benchmark's error.
void siege(benchmark::State& state, const char* figure,
           const std::function<void(const RunningServer&, std::stop_token)>& attack);

} // namespace qm::bench
