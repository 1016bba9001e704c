#include "server/modules/AllModules.h"

namespace qm::server {

// Each of these is all that its file shows to the outside.
void addAccountModule(Modules& modules);
void addHomeModule(Modules& modules);
void addLogModule(Modules& modules);
void addLoginModule(Modules& modules);
void addMsgHomeModule(Modules& modules);
void addMsgLoginModule(Modules& modules);

void addAllModules(Modules& modules) {
    addAccountModule(modules);
    addHomeModule(modules);
    addLogModule(modules);
    addLoginModule(modules);
    addMsgHomeModule(modules);
    addMsgLoginModule(modules);
}

} // namespace qm::server
