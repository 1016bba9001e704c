#pragma once

#include "platform/core/Value.h"
#include "util/Numbers.h"

namespace qm {

/// Where the player stands in the daily sign-in's cycle, as the server last said. The days are the rows of the
/// sign-in table, from 1 to `dayCount`.
struct LoginRewardInfo {
    /// Whether today's sign-in has been taken.
    bool isAttend = false;
    /// The days signed in the current cycle.
    int attendCount = 0;
    int dayCount = 0;
    /// The server's number; a claim puts the kind of the claimed day's reward here.
    int type = 0;
    /// Not in the reply: the claimed day's amount.
    Amount num = 0;

    void keepClaim(int kind, Amount amount) {
        type = kind;
        num = amount;
    }

    void fields(auto& field) { field("isAttend", isAttend)("attendCount", attendCount)("dayCount", dayCount); }

    /// Throws `ValueError` for a malformed record, and for a cycle longer than a month.
    static LoginRewardInfo read(const Value& data);
};

} // namespace qm
