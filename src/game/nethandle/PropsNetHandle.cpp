/*
 * Reads the replies to using, selling and arranging props, then applies each to the player's data
 * and the bag. A reply tells what was gained, while the props spent are taken from the request
 * that it answers. The handler tries the reply types in turn, and one reply runs one branch at
 * most.
 */
#include "game/nethandle/PropsNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagItem.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/nethandle/SaleReply.h"
#include "util/Text.h"

#include <vector>

namespace qm {

namespace NetModule::props {

struct EnergyReply {
    int energy = 0;
    int energyTime = 0;

    static EnergyReply read(const Value& data) {
        return {data.require<int>("energy"), data.require<int>("energyTime")};
    }
};

struct ExpReply {
    Amount exp = 0;

    static ExpReply read(const Value& data) { return {data.require<Amount>("exp")}; }
};

struct ShakeTimeReply {
    int shakeTime = 0;

    static ShakeTimeReply read(const Value& data) { return {data.require<int>("shakeTime")}; }
};

struct CardsFedReply {
    std::vector<CardExpRow> cards;

    static CardsFedReply read(const Value& data) { return {CardExpRow::fromRows(data.requireList("cards"))}; }
};

/// Unlike every other prop row, these hold a kind before the count.
struct ArrangeReply {
    std::vector<PropStack> props;

    static ArrangeReply read(const Value& data) {
        ArrangeReply arranged;
        // Cell 1 becomes the first field of the stack, cell 2 the second and cell 4 the third.
        // Cell 3 is the kind, so reading the count from there would give wrong stacks.
        for (const Value& row : data.requireList("props").items())
            arranged.props.push_back({row.require<int>(1), row.require<int>(2), row.require<int>(4)});
        return arranged;
    }
};

struct SellReply : ReadAs<SellReply, SaleReply> {};

} // namespace NetModule::props

namespace {

/// The potions that a feeding used: the counts of its entries "card id,count;".
int potionsFed(const std::string& cardIds) {
    int potions = 0;
    for (const std::string& entry : split(cardIds, ";")) {
        // An entry with fewer than two numbers, such as an empty piece after the last semicolon,
        // adds nothing. For example "12,3;15,2;" gives 3 + 2 = 5.
        if (const std::vector<int> cells = splitInts(entry); cells.size() >= 2)
            potions += cells[1];
    }
    return potions;
}

} // namespace

void PropsNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    using namespace NetModule::props;
    // The replies for used and sold props do not say which ones went, so the ids come from here.
    const Value& request = reply.request();
    if (auto* fed = reply.as(usedcard_back)) {
        cardMainInfo().refreshCardExp(fed->cards);
        // One feeding can use several potions of a stack over several cards, so the count is
        // summed from the request; the other uses below take exactly one.
        bagMainInfo().removePropNumById(request.require<int>("playerPropsId"),
                                        potionsFed(request.require<std::string>("cardIds")));
    } else if (auto* used = reply.as(usedexp_back)) {
        // The experience in the reply is a gain and is added, whereas energy and the shake time
        // below replace the stored values.
        userInfo().addExp(used->exp);
        bagMainInfo().removePropNumById(request.require<int>("playerPropsId"), 1);
    } else if (auto* used = reply.as(usedshake_back)) {
        // The battles left moved with it: the encounter asks the server at its next `main`.
        player().ShakeInfo->shakeTime = used->shakeTime;
        player().ShakeInfo->isEmpty = true;
        bagMainInfo().removePropNumById(request.require<int>("playerPropsId"), 1);
    } else if (auto* used = reply.as(usedenergy_back)) {
        const auto& [energy, energyTime] = *used;
        userInfo().energyTime = energyTime;
        userInfo().energy = energy;
        bagMainInfo().removePropNumById(request.require<int>("playerPropsId"), 1);
    } else if (auto* sell = reply.as(sell_back)) {
        // The reply holds balances, not gains, so storing it overwrites gold and money.
        sell->store();
        BagItem::removeSold(BagKind::Prop, request.require<std::string>("playerPropsIds"));
    } else if (auto* arrange = reply.as(arrange_back)) {
        bagMainInfo().arrangeProps(arrange->props);
    }
}

} // namespace qm
