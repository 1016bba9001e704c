/*
 * Reads shop slots for the goods shop and the sea shop, and works out the time to the goods shop's
 * renewal. Both slot readers share `readSlot` and add their own prices.
 */
#include "game/data/store/ShopStoreMainInfo.h"

#include "platform/core/Value.h"
#include "util/LocalTime.h"

namespace qm {
namespace {

constexpr int kSoldOut = 1;
constexpr int kHoursADay = 24;
constexpr int kSecondsAnHour = 3600;

// The status column is passed in because two prices push it to 7, while the sea's single price
// leaves it at 6.
StoreGoodsInfo readSlot(const Value& row, int statusColumn) {
    return {.id = row.require<int>(1),
            .goods = GoodsLook::of(row.require<NodeType>(2), row.require<int>(3)),
            .num = row.require<int>(4),
            .soldOut = row.require<int>(statusColumn) == kSoldOut};
}

} // namespace

StoreGoodsInfo StoreGoodsInfo::init(const Value& row) {
    StoreGoodsInfo slot = readSlot(row, 7);
    slot.gold = row.require<Amount>(5);
    slot.money = row.require<Amount>(6);
    return slot;
}

StoreGoodsInfo StoreGoodsInfo::initSeaGoods(const Value& row) {
    StoreGoodsInfo slot = readSlot(row, 6);
    slot.rareMetal = row.require<Amount>(5);
    return slot;
}

StoreShopInfo StoreShopInfo::read(const Value& reply) {
    StoreShopInfo shop;
    shop.refreshTime = reply.require<int>("refreshTime");
    for (const Value& row : reply["goods"].items())
        shop.GoodsInfos.push_back(StoreGoodsInfo::init(row));
    shop.perCoolingTime = secondsUntilHour(shop.refreshTime, LocalTime());
    shop.shopRefresh = reply["shopRefreshCount"].toInt();
    return shop;
}

int secondsUntilHour(int hour, const LocalTime& now) {
    const int today = toint(floorMod(hour, kHoursADay));
    // At 12:30:00, hour 12 gives 36 * 3600 - 45000 = 84600 seconds. Hour 24 wraps to 0, so at
    // 23:00:00 it is 3600 seconds away.
    return (today <= now.hour ? today + kHoursADay : today) * kSecondsAnHour - now.getTotalSecond();
}

} // namespace qm
