#pragma once

#include "managers/constants/Container.h"
#include "managers/constants/Logic.h"

#include <string_view>

namespace qm {

class LogicSystemManager;
class NetHandleManager;

// The lists of all that the features bring: GameHandlers.cpp, GameLogics.cpp and Routes.cpp.

void addGameHandlers(NetHandleManager& handlers);
void addGameLogics(LogicSystemManager& logics);

/// Which logic makes the screen of a name, and in which container.
struct Route {
    /// What `fun_Show` hands back. A screen that is not handed back keeps its own way back.
    enum class Hands { Screen, Nothing };

    std::string_view name;
    LOGIC logic;
    Container container = Container::ROOT;
    Hands hands = Hands::Screen;
};

/// The name matches in any letter case. Null when the container has no such screen.
const Route* findRoute(Container container, std::string_view name);

} // namespace qm
