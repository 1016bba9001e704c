#include "server/core/Modules.h"

namespace qm::server {
namespace {

/// The message server reads the game's own books, so it has nothing to learn from the client.
Value nickname(Request&) {
    return {};
}

} // namespace

void addMsgHomeModule(Modules& modules) {
    modules.on(NetModule::msghome::nickname, nickname, Access::Message);
}

} // namespace qm::server
