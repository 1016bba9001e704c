#pragma once

#include "platform/zq/WireMessage.h"

#include <string_view>

namespace qm {

// All that the host calls in the game.

/// Hands the managers of this run the game's handlers, logics and routes. `appRun` does it first.
void registerGame();
/// Starts the game, once a run: from here on, uncaught errors reach `onUncaughtError`.
void appRun();
/// A reply, push or connection event has arrived.
void netReceiveHandle(const zq::WireMessage& contain);
/// A named host event. One that the game doesn't know, or has no receiver for, is ignored.
void c2Script(std::string_view event);
/// The global error handler. It prints the error whether or not the log is on, and reports it to the game server.
void onUncaughtError(std::string_view message);

} // namespace qm
