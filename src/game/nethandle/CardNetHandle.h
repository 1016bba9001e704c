#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/bag/BagStacks.h"
#include "game/data/card/CardInfo.h"
#include "game/nethandle/SaleReply.h"
#include "rules/BagRows.h"
#include "util/Numbers.h"

#include <string>
#include <vector>

namespace qm {

namespace NetModule::card {

struct CardBrokenReply {
    int combat = 0;
    /// The totals of the stacks into which something was given back.
    std::vector<PropStack> props;
    // Made by the handler.
    int playerCardId = 0;
    /// The card as it was before.
    CardInfo before;
    /// What was given back.
    std::vector<PropsInfo> givenBack;

    static CardBrokenReply read(const Value& data);
};

/// The reply to a star-up, an enchanting or the raising of a skill.
struct CardTrainReply {
    Amount gold = 0;
    int combat = 0;
    // From the request.
    int playerCardId = 0;
    int position = 0;
    /// The materials of an enchanting: "stack id,count,kind;...".
    std::string trainProps;
    /// The card as it was before, made by the handler.
    CardInfo before;

    static CardTrainReply read(const Value& data);
};

struct SkillBuyReply {
    Amount money = 0;
    int skillBuy = 0;
    int skillNum = 0;

    static SkillBuyReply read(const Value& data);
};

/// The coins after a training that nothing asked for.
struct TrainPush : ReadAs<TrainPush, GoldReply> {};

} // namespace NetModule::card

/// Stores the training replies: the card, the bag and the balances.
class CardNetHandle : public BaseNetHandle {
public:
    CardNetHandle() : BaseNetHandle(NetModule::card::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
