#pragma once

#include "tools/drive/Playthrough.h"
#include "tools/drive/Steps.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// The whole game against the practice server, as in a journey, for a test that must also look at the game's own
/// objects. A step that fails, an error and a missing asset throw, and so fail the test.
///
///     enterAs("veteran", {{"gold", 0}});
///     play("tap picture top_ui/bag_n.png");
///     EXPECT_EQ(bagMainInfo().PropsInfos.size(), 18);
///     game->compareBooks();
class GameTest : public testing::Test {
protected:
    /// Logs in as one of the content's players, with `changes` laid over the seed, and waits for the game scene.
    void enterAs(std::string player, Value changes = {}) {
        start({.player = std::move(player), .changes = std::move(changes)});
        game->enter();
    }

    /// Stops at the start of the first run. With `QUELMARCH_SHOTS` naming a folder, `shot` saves its pictures there.
    void start(const drive::PlaythroughSetup& setup = {}) {
        steps_.reset();
        std::optional<std::filesystem::path> shots;
        if (const char* folder = std::getenv("QUELMARCH_SHOTS"))
            shots = folder;
        steps_.emplace(game.emplace(setup), std::move(shots));
    }

    /// One line of a journey.
    void play(std::string_view step) {
        drive::Line line("", std::string(step));
        steps_->play(line);
    }

    std::optional<drive::Playthrough> game;

private:
    std::optional<drive::Steps> steps_;
};

} // namespace qm
