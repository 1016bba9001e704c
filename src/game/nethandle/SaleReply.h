#pragma once

#include "frame/base/Reply.h"
#include "game/data/UserInfo.h"
#include "platform/core/Value.h"
#include "util/Numbers.h"

namespace qm {

/// The coins after a change that costs or brings only coins, as the replies of several modules carry them.
struct GoldReply {
    Amount gold = 0;

    static GoldReply read(const Value& data) { return {data.require<Amount>("gold")}; }
};

/// The balances after a sale of props or equipment, as the replies of both modules carry them.
struct SaleReply {
    Amount gold = 0;
    Amount money = 0;

    static SaleReply read(const Value& data) { return {data.require<Amount>("gold"), data.require<Amount>("money")}; }

    void store() const {
        userInfo().gold = gold;
        userInfo().money = money;
    }
};

} // namespace qm
