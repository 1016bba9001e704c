#include "rules/NetModule.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Request.h"
#include "server/ledger/Player.h"
#include "server/ledger/Shelves.h"
#include "util/LocalTime.h"

#include <algorithm>

namespace qm::server {
namespace {

constexpr int kShelves = 8;

struct Shop {
    /// The day at whose refresh hour these goods were due.
    int stockedOn = 0;
    /// The paid renewals since then.
    int renewals = 0;
    /// No slot id is used twice, so that a purchase from an old list buys nothing from the new one.
    int lastId = 0;
    std::vector<Slot> slots;

    static constexpr auto kind = "shop";
    void fields(auto& field) { field("stockedOn", stockedOn)("renewals", renewals)("lastId", lastId)("slots", slots); }
};

Value marketList(Request& request) {
    const Player player = request.player();
    player.requireOpen(GameSystem::Shop);
    const int hour = request.settings("shop")["refreshHour"].toInt();
    const int dueOn = LocalTime(request.now).hour < hour ? request.today - 1 : request.today;

    Shop& shop = player.state<Shop>();
    Value reply{{"currentCur", 1}, {"refreshTime", hour}, {"goods", Value::array()}};
    // Read first, so that a damaged request is refused also when the renewal is due.
    const bool paidRenewal = request.fields.has("isRefresh") && request.number("isRefresh", 0, 1) == 1;
    // A renewal that is due is free, also when the player has just offered to pay for one.
    if (std::exchange(shop.stockedOn, dueOn) != dueOn) {
        shop.renewals = 0;
        shop.slots = stockShelves(request, "shopGoods", kShelves, shop.lastId);
    } else if (paidRenewal) {
        player.payMoney(request.listedPrice("shopRefresh", shop.renewals++));
        reply.set("money", player.account().money);
        shop.slots = stockShelves(request, "shopGoods", kShelves, shop.lastId);
    }
    for (const Slot& slot : shop.slots)
        reply.edit("goods").push(slot.row());
    return reply.set("shopRefreshCount", shop.renewals);
}

Value buyCommodity(Request& request) {
    const Player player = request.player();
    std::vector<Slot>& slots = player.state<Shop>().slots;
    Slot& slot = listed(slots, request.number("id"), &Slot::id, "这件商品已经下架");
    require(!std::exchange(slot.sold, true), "这件商品已经售罄");
    player.payGold(slot.gold);
    player.payMoney(slot.money);
    player.did(Deed::Kind::BuyInShop);

    Value reply = player.totals(player.grant(slot.goods()));
    return slot.money > 0 ? reply.set("money", player.account().money) : reply.set("gold", player.account().gold);
}

} // namespace

void addStoreModule(Modules& modules) {
    modules.on(NetModule::store::marketlist, marketList);
    modules.on(NetModule::store::buycommodity, buyCommodity);
}

} // namespace qm::server
