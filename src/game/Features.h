#pragma once

#include "base/Route.h"

#include <span>
#include <string_view>

namespace qm {

class LogicSystemManager;
class NetHandleManager;

// The lists of all that the features bring: GameHandlers.cpp, GameLogics.cpp and Routes.cpp.

void addGameHandlers(NetHandleManager& handlers);
void addGameLogics(LogicSystemManager& logics);

/// Every route of the game.
std::span<const Route> gameRoutes();
/// The name matches in any letter case. Null when the container has no such screen.
const Route* findRoute(Container container, std::string_view name);

} // namespace qm
