#include "game/nethandle/TyphonNetHandle.h"

#include "frame/managers/VemoraAnalyse.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"

namespace qm {

void TyphonNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    const auto* sent = reply.as(NetModule::typhon::typhon_back);
    if (!sent)
        return;
    const auto& [money, props] = *sent;
    // Unlike every other purchase, the loudspeaker's is recorded as what was paid.
    VemoraAnalyse::fun_Instance().purchase("typhon.typhon_back", userInfo().money - money);
    userInfo().money = money;
    bagMainInfo().cachePropos(props, false);
}

} // namespace qm
