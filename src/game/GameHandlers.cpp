#include "game/Features.h"
#include "game/nethandle/HomeNetHandle.h"
#include "game/nethandle/LogNetHandle.h"
#include "game/nethandle/LoginNetHandle.h"
#include "game/nethandle/MsgHomeNetHandle.h"
#include "game/nethandle/MsgLoginNetHandle.h"
#include "game/nethandle/SysNetHandle.h"
#include "managers/NetHandleManager.h"

namespace qm {

void addGameHandlers(NetHandleManager& handlers) {
    handlers.add<SysNetHandle>();
    handlers.add<HomeNetHandle>();
    handlers.add<LoginNetHandle>();
    handlers.add<MsgHomeNetHandle>();
    handlers.add<MsgLoginNetHandle>();
    handlers.add<LogNetHandle>();
}

} // namespace qm
