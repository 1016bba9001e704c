#pragma once

// The round that the memory benchmark repeats, and that a test plays twice: `tour.steps`, by a rich player.

#include "frame/managers/UserConfigManager.h"
#include "tools/drive/Playthrough.h"

namespace qm::bench {

/// Every main section won with three stars, level and energy for all the rounds, and sweep scrolls to spare; a gift
/// waiting in the box, and a defence lost on the ladder, which brings a revenge and a system message.
inline drive::PlaythroughSetup tourPlayer() {
    return {.player = "veteran",
            .changes = {{"level", 60},
                        {"energy", 5000},
                        {"mainWins", 40},
                        {"props", {{"1103", 1000}}},
                        {"giftBox", Value::row(7300)},
                        {"lostTo", Value::row("小帆")}}};
}

/// Once in the game: the line-up that the tour's battle takes, which fights by itself.
inline void setTourLineup() {
    UserConfigManager::fun_Instance().Data = {.taskLineup = {{1, 2, 3, 4, 5}}, .autoCombat = true};
}

} // namespace qm::bench
