#include "platform/core/Locations.h"
#include "server/core/Content.h"
#include "server/ledger/Cards.h"
#include "server/ledger/Duel.h"
#include "server/ledger/Stage.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

/// The team of one of the town's players of the content, as the ladder makes it fight.
CombatLineup townTeam(const server::Content& content, int rank) {
    CombatLineup team;
    for (const Value& hero : content.settings["townsfolk"].column(rank)["heroes"].items()) {
        auto card = hero.as<server::OwnedCard>();
        card.star = content.data.CardData.at(card.cardId).star;
        team.push_back(server::fighterOf(content.data, card));
    }
    return team;
}

/// Five against five of the town, ten ranks apart, as the server simulates a ladder fight and writes its reply's data.
void pvpFights(benchmark::State& state) {
    const server::Content content = server::Content::load(locations::serverData());
    const CombatLineup attackers = townTeam(content, 150);
    const CombatLineup defenders = townTeam(content, 160);
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto _ : state) {
        const server::Duel duel = server::fightDuel(content.data, attackers, defenders, ++seed);
        benchmark::DoNotOptimize(duel.data.data());
    }
    state.counters["pvp_fights_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(pvpFights)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
