/*
 * Reads the equipment replies and stores what wearing, making or selling a piece changed. The
 * replies bring the server's results, while the ids of the card, slot and pieces come from the
 * request that each one answers. For wearing and making, the handler also writes those ids into
 * the reply, so whoever reads it afterwards finds them there.
 */
#include "game/nethandle/EquipmentNetHandle.h"

#include "game/data/UserInfo.h"
#include "game/data/bag/BagItem.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/Training.h"

namespace qm {

namespace NetModule::equipment {

EquipChangeReply EquipChangeReply::read(const Value& data) {
    return {.combat = data.require<int>("combat")};
}

SynthesisReply SynthesisReply::read(const Value& data) {
    return {.gold = data.require<Amount>("gold"), .playerBackpackId = data.require<int>("playerBackpackId")};
}

} // namespace NetModule::equipment

void EquipmentNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    using namespace NetModule::equipment;
    if (auto* worn = reply.as(change_back)) {
        worn->playerCardId = reply.request().require<int>("playerCardId");
        worn->position = reply.request().require<int>("position");
        CardInfo& card = cardMainInfo().CardInfos.at(worn->playerCardId);
        applyWearing(card, worn->position);
        // Set after the piece is put on, so the server's combat figure is the one that stands.
        card.cardCombat = worn->combat;
    } else if (auto* made = reply.as(synthesis_back)) {
        made->equipmentId = reply.request().require<int>("equipmentId");
        userInfo().gold = made->gold;
        bagMainInfo().storeMadePiece(made->playerBackpackId, made->equipmentId);
    } else if (auto* sell = reply.as(sell_back)) {
        sell->store();
        BagItem::removeSold(BagKind::Equipment, reply.request().require<std::string>("playerEquipIds"));
    }
}

} // namespace qm
