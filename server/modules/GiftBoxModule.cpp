#include "rules/NetModule.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Request.h"
#include "server/ledger/Player.h"
#include "server/ledger/Post.h"
#include "util/LocalTime.h"

#include <algorithm>

namespace qm::server {
namespace {

bool hasUnopened(Player player) {
    return std::ranges::any_of(player.state<GiftBox>().gifts, [](const Gift& gift) { return !gift.opened; });
}

/// The unopened boxes, oldest first, each with the date it came on, and the names of their bags.
Value list(Request& request) {
    Value boxes = Value::array();
    Value bags = Value::array();
    for (const Gift& gift : request.player().state<GiftBox>().gifts) {
        if (gift.opened)
            continue;
        const LocalTime sent(gift.sentAt);
        boxes.push(Value::row(gift.id, gift.giftBagId, formatText("%d月%d日送达", sent.month, sent.day)));
        const GiftBagRow& bag = request.data.GiftBagData.orBlank(gift.giftBagId);
        bags.push(Value::row(gift.giftBagId, bag.name, bag.pic, bag.description));
    }
    return {{"giftBoxs", std::move(boxes)}, {"giftBoxInfos", std::move(bags)}};
}

/// Pays exactly the bag of one of the player's own boxes, once.
Value used(Request& request) {
    const Player player = request.player();
    std::vector<Gift>& gifts = player.state<GiftBox>().gifts;
    Gift& gift = listed(gifts, request.number("playerGiftBoxId"), &Gift::id, "找不到这个礼盒");
    require(!std::exchange(gift.opened, true), "这个礼盒已经打开过了");
    return Value(player.grant(Reward::of(existing(request.data.GiftBagData.find(gift.giftBagId)))));
}

void markGifts(Request& request, Value& reply) {
    reply.set("hasGift", hasUnopened(request.player()) ? 1 : 0);
}

/// Every new role finds the welcome present in its box.
void fileWelcome(Request& request, Value&) {
    fileGift(request.player(), request.settings("activities")["welcomeGift"].toInt());
}

/// A seed's `giftBox` lists the gift bags that wait in its box.
void seedGifts(Player player, const Value& seed) {
    for (const Value& bag : seed["giftBox"].items())
        fileGift(player, bag.toInt());
}

} // namespace

void addGiftBoxModule(Modules& modules) {
    modules.on(NetModule::giftbox::list, list);
    modules.on(NetModule::giftbox::used, used);
    modules.extend(NetModule::home::player, markGifts);
    modules.extend(NetModule::home::createrole, fileWelcome);
    modules.onSeed(seedGifts);
}

} // namespace qm::server
