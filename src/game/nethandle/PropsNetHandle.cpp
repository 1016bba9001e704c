#include "game/nethandle/PropsNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/nethandle/SaleReply.h"

namespace qm {
namespace {

void storeEnergy(const Value& data) {
    const int energy = data.require<int>("energy");
    userInfo().energyTime = data.require<int>("energyTime");
    userInfo().energy = energy;
}

/// Unlike every other prop row, these hold a kind before the count.
std::vector<PropStack> readArranged(const Value& rows) {
    std::vector<PropStack> stacks;
    for (const Value& row : rows.items())
        stacks.push_back({row.require<int>(1), row.require<int>(2), row.require<int>(4)});
    return stacks;
}

} // namespace

void PropsNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::props;
    const Value& data = reply.data();
    if (action == usedcard_back)
        cardMainInfo().refreshCardExp(CardExpRow::fromRows(data["cards"]));
    else if (action == usedexp_back)
        userInfo().addExp(data.require<Amount>("exp"));
    else if (action == usedshake_back)
        player().ShakeInfo->shakeTime = data.require<int>("shakeTime");
    else if (action == usedenergy_back)
        storeEnergy(data);
    else if (action == sell_back)
        reply.as<SaleReply>().store();
    else if (action == arrange_back)
        bagMainInfo().arrangeProps(readArranged(data["props"]));

    if (const auto used = reply.request()["playerPropsId"].get<int>())
        reply.as<PropUseReply>().playerPropsId = *used;
}

} // namespace qm
