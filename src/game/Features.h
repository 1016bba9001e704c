#pragma once

#include "frame/base/Route.h"

#include <span>

namespace qm {

class LogicSystemManager;
class NetHandleManager;

// The lists of all that the features bring: GameHandlers.cpp, GameLogics.cpp and Routes.cpp. `registerGame` hands them
// to the managers.

void addAccountHandlers(NetHandleManager& handlers);
void addGameHandlers(NetHandleManager& handlers);
void addAccountLogics(LogicSystemManager& logics);
void addGameLogics(LogicSystemManager& logics);

/// Every route of the game.
std::span<const Route> gameRoutes();

} // namespace qm
