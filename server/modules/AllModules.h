#pragma once

#include "server/core/Modules.h"

namespace qm::server {

/// Adds every module of this folder.
void addAllModules(Modules& modules);

} // namespace qm::server
