#include "game/nethandle/EquipmentNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/data/bag/BagItem.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/Training.h"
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
        worn.playerCardId = reply.request().require<int>("playerCardId");
        worn.position = reply.request().require<int>("position");
        CardInfo& card = cardMainInfo().CardInfos.at(worn.playerCardId);
        applyWearing(card, worn.position);
        card.cardCombat = worn.combat;
    } else if (action == synthesis_back) {
        auto& made = reply.as<SynthesisReply>();
        made.equipmentId = reply.request().require<int>("equipmentId");
        userInfo().gold = made.gold;
        bagMainInfo().storeMadePiece(made.playerBackpackId, made.equipmentId);
    } else if (action == sell_back) {
        reply.as<SaleReply>().store();
        BagItem::removeSold(BagKind::Equipment, reply.request().require<std::string>("playerEquipIds"));
    }
}

} // namespace qm
