#include "tools/bench/Tour.h"

#include "platform/core/Timers.h"
#include "platform/engine/Engine.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Script.h"
#include "tools/drive/Steps.h"

namespace qm::bench {
namespace {

std::size_t nodesUnder(const Node& node) {
    std::size_t count = 1;
    for (const Node* child : node.children())
        count += nodesUnder(*child);
    return count;
}

using TourTest = GameTest;

// What a screen that outlived its round would leave behind: its nodes, with their listeners, and the timers of the
// logics and managers that served it.
TEST_F(TourTest, ASecondRoundEndsWithAsManyNodesAndTimersAsTheFirst) {
    start(tourPlayer());
    game->enter();
    setTourLineup();
    drive::Steps steps(*game, std::nullopt);
    const std::vector<drive::Line> tour = drive::readScript(QM_TOUR);
    const auto playRound = [&] {
        for (drive::Line line : tour) {
            steps.play(line);
            game->checkDrawing();
        }
        Engine& engine = Engine::fun_Instance();
        return std::pair(nodesUnder(*engine.scene()) + nodesUnder(engine.overlay()), Timers::fun_Instance().count());
    };
    const auto [nodes, timers] = playRound();
    const auto [nodesAfter, timersAfter] = playRound();
    EXPECT_EQ(nodesAfter, nodes);
    EXPECT_EQ(timersAfter, timers);
    game->compareBooks();
}

} // namespace
} // namespace qm::bench
