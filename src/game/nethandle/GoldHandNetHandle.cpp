/*
 * Stores the outcome of a use of the gold hand: the use count and results go to the Midas record,
 * the money through settleMoney, and the gold straight into the user info. The gold is a new
 * balance that overwrites the old one, not a gain to add.
 */
#include "game/nethandle/GoldHandNetHandle.h"

#include "frame/managers/VemoraAnalyse.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/home/MidasMainInfo.h"

#include <vector>

namespace qm {

namespace NetModule::goldHand {

struct GetGoldReply {
    int canUseNum = 0;
    Amount money = 0;
    Amount gold = 0;
    std::vector<GoldHandResult> resultData;

    static GetGoldReply read(const Value& data) {
        // The braces fill the first three members in their declared order; resultData starts empty
        // and then takes the rows in the order sent.
        GetGoldReply reply{data.require<int>("canUseNum"), data.require<Amount>("money"), data.require<Amount>("gold")};
        for (const Value& row : data.requireList("resultData").items())
            reply.resultData.push_back(GoldHandResult::fromRow(row));
        return reply;
    }
};

} // namespace NetModule::goldHand

void GoldHandNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    if (const auto* used = reply.as(NetModule::goldHand::getGold_back)) {
        player().MidasMainInfo->updata_Info(used->canUseNum, used->resultData);
        settleMoney("goldHand.getGold_back", used->money);
        userInfo().gold = used->gold;
    }
}

} // namespace qm
