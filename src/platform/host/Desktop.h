#pragma once

#include "platform/host/Host.h"

namespace qm {

/// The whole program: reads the options, opens the window and plays until it is closed, or SIGTERM or SIGINT comes.
/// Returns the exit status; a failure is told in one line.
int runOnDesktop(int argc, const char* const* argv, const EntryPoints& game);

} // namespace qm
