/*
 * Turns the server's comma-separated texts into price lists and picks the price that applies after
 * a number of purchases. `read` fills a whole `ServerConfig` in one go, and `after` then works on
 * one of its lists.
 */
#include "frame/cfg/ServerConfig.h"

#include "util/Numbers.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

PriceList readPrices(const Value& text) {
    std::vector<int> prices;
    for (const auto& piece : split(text.toString(), ","))
        prices.push_back(toint(piece));
    return {std::move(prices)};
}

} // namespace

// The list needs at least one entry. With 10, 20 and 50, no purchase made gives 10, two give 50
// and seven still give 50; a negative count is taken as 0.
int PriceList::after(int purchasesMade) const {
    return prices.at(std::clamp(purchasesMade, 0, static_cast<int>(prices.size()) - 1));
}

ServerConfig ServerConfig::read(const Value& texts) {
    return {.buyEnergy = readPrices(texts["buyEnergy"]),
            .ladderBuy = readPrices(texts["ladderBuy"]),
            .ladderReset = readPrices(texts["ladderReset"]),
            .encounterBuy = readPrices(texts["encounterBuy"]),
            .typhonBuy = readPrices(texts["typhonBuy"]),
            .exchangeRefresh = readPrices(texts["exchangeRefresh"]),
            .shopRefresh = readPrices(texts["shopRefresh"]),
            .exchangeGetInformation = texts["exchangeGetInformation"].toInt64(),
            .tranInvestLimit = texts["tranInvestLimit"].toInt(),
            .tranInvestPreMoney = texts["tranInvestPreMoney"].toInt()};
}

} // namespace qm
