#include "game/nethandle/EquipmentNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/nethandle/SaleReply.h"

namespace qm {

EquipChangeReply EquipChangeReply::read(const Value& data) {
    return {.combat = data.require<int>("combat")};
}

SynthesisReply SynthesisReply::read(const Value& data) {
    return {.gold = data.require<Amount>("gold"), .playerBackpackId = data.require<int>("playerBackpackId")};
}

void EquipmentNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::equipment;
    if (action == change_back) {
        auto& worn = reply.as<EquipChangeReply>();
        worn.playerCardId = reply.request()["playerCardId"].toInt();
        worn.position = reply.request()["position"].toInt();
    } else if (action == synthesis_back) {
        auto& made = reply.as<SynthesisReply>();
        made.equipmentId = reply.request()["equipmentId"].toInt();
        userInfo().gold = made.gold;
    } else if (action == sell_back) {
        reply.as<SaleReply>().store();
    }
}

} // namespace qm
