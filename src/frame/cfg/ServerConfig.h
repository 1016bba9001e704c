#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <vector>

namespace qm {

/// Prices that rise with each purchase of the day.
struct PriceList {
    std::vector<int> prices{0};

    /// The price of the next purchase. Past the end of the list its last entry applies.
    int after(int purchasesMade) const;
};

/// The server's price lists and limits, parsed from the texts that the version check delivered. Prices are in premium
/// money unless said otherwise.
struct ServerConfig {
    PriceList buyEnergy;
    PriceList ladderBuy;
    PriceList ladderReset;
    PriceList encounterBuy;
    PriceList typhonBuy;
    PriceList exchangeRefresh;
    PriceList shopRefresh;
    /// The coin price of one market intelligence.
    std::int64_t exchangeGetInformation = 0;
    /// The most units that a player may invest in one good in a day.
    int tranInvestLimit = 0;
    /// The price of one unit of an investment.
    int tranInvestPreMoney = 0;

    /// What is absent or no number reads as 0.
    static ServerConfig read(const Value& texts);

    void fields(auto& field) {
        field("buyEnergy", buyEnergy.prices)("ladderBuy", ladderBuy.prices)("ladderReset", ladderReset.prices);
        field("encounterBuy", encounterBuy.prices)("typhonBuy", typhonBuy.prices);
        field("exchangeRefresh", exchangeRefresh.prices)("shopRefresh", shopRefresh.prices);
        field("exchangeGetInformation", exchangeGetInformation)("tranInvestLimit", tranInvestLimit);
        field("tranInvestPreMoney", tranInvestPreMoney);
    }
};

} // namespace qm
