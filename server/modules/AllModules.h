#pragma once

#include "server/core/Modules.h"

namespace qm::server {

/// Adds every module of this folder.
void addAllModules(Modules& modules);

struct Content;
class World;

/// Dates the timed activities from the day on which the server first ran, which it keeps, in its tables and in the
/// static data file that it serves, so that the client counts their days as the server does.
void openActivities(Content& content, World& world);

} // namespace qm::server
