#pragma once

#include <string>

namespace qm {

class Value;

/// The home card: what the game server says of the player once the heads-up bar is up.
struct HomeInfo {
    /// As of that reply; `UserInfo` has the current one.
    int companyId = 0;
    std::string companyName;
    std::string sign = "--";
    /// The mailbox holds something new.
    bool hasMsg = false;
    /// A gift box waits.
    bool hasGift = false;

    /// An empty company name or signature becomes a text that says so.
    static HomeInfo read(const Value& reply);

    void fields(auto& field) {
        field("companyId", companyId)("companyName", companyName)("sign", sign)("hasMsg", hasMsg)("hasGift", hasGift);
    }
};

} // namespace qm
