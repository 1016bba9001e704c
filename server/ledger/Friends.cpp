/*
 * Keeps friendships and friend gifts, and prepares what the friend screen shows of another player.
 * A friendship is stored once with each of the two players, so making or ending one writes to
 * both. Gifts are filed with the addressee under an id of their own and trimmed by age as new ones
 * arrive. The views cope with players who lack a leader, a card or a wish by filling in defaults.
 */
#include "server/ledger/Friends.h"

#include "rules/NetModule.h"
#include "server/ledger/Company.h"
#include "server/ledger/Kept.h"
#include "util/Text.h"

#include <algorithm>
#include <string>

namespace qm::server {
namespace {

void removeFrom(std::vector<int>& ids, int memberId) {
    std::erase(ids, memberId);
}

} // namespace

int wishOf(Player player) {
    // A stored wish of 0 or 1 counts as no choice. The row with id 1 then decides, and without
    // that row the result is 0.
    const int wish = player.state<Friends>().wish;
    if (wish > 1)
        return wish;
    const UnlockConditionRow* first = player.world().data.UnlockConditionData.find(1);
    return first ? first->propsId : 0;
}

bool isWishable(const StaticData& data, int propsId) {
    return std::ranges::any_of(data.UnlockConditionData,
                               [&](const UnlockConditionRow& row) { return row.propsId == propsId; });
}

std::string lastSeenOf(Player other) {
    const std::int64_t seconds = other.world().now - other.account().lastLogin;
    // The town's players never log in: they are about all day.
    if (other.account().lastLogin == 0)
        return "今天";
    // Whole units are rounded down: 7300 seconds show as 2 hours and 200000 as 2 days. From 30
    // days on, the number stays at 30.
    if (seconds < 3600)
        return "刚刚";
    if (seconds < 86400)
        return std::to_string(seconds / 3600) + "小时前";
    return std::to_string(std::min<std::int64_t>(seconds / 86400, 30)) + "天前";
}

Value friendDetailOf(Player other) {
    const Account& account = other.account();
    Value detail{{"memberId", account.memberId},
                 {"vipLevel", account.vipLevel},
                 {"companyName", companyNameOf(other)},
                 {"signature", account.sign},
                 {"needGiftId", wishOf(other)}};
    const auto leader = other.cards().owned.find(account.leader);
    // The leader's card is shown if it is among the player's own, otherwise the one with the
    // lowest id. A player without cards gives null, and the fields below then take placeholder
    // values, such as level 1 and six empty slots.
    const OwnedCard* card = leader != other.cards().owned.end() ? &leader->second
                            : other.cards().owned.empty()       ? nullptr
                                                                : &other.cards().owned.begin()->second;
    detail.set("cardId", card ? card->cardId : 0);
    detail.set("cardLevel", card ? card->level : 1);
    detail.set("cardExp", card ? card->exp : 0);
    detail.set("equip", card ? card->propParseReverse() : "0,0,0,0,0,0");
    detail.set("skill", card ? join(card->skill.items) : "");
    detail.set("star", card ? card->star : 1);
    return detail;
}

void fileFriendGift(Player from, Player to, int propsId) {
    FriendGift gift{from.world().books.nextId("friendGift"), from.id(), propsId, from.world().now};
    std::vector<FriendGift>& gifts = to.state<FriendGifts>().gifts;
    gifts.push_back(gift);
    // The trim relies on the list being oldest first, which appending keeps. The new gift carries
    // the present time and so always survives it.
    keepDays(gifts, &FriendGift::sentAt, from.world().now, FriendGifts::kKeptDays);
    // Tag 2: a friend's gift.
    const PropsRow* props = from.world().data.PropsData.find(propsId);
    // `val` carries the gift's id as text, and a prop without a row is called by a general word in
    // the message.
    to.push(NetModule::msgPush::to_client,
            {{"tag", 2},
             {"val", std::to_string(gift.id)},
             {"msg", from.account().nickname + "送给你一份" + (props ? props->name : "礼物")}},
            Service::Message);
}

void befriend(Player one, Player other) {
    // Runs once for each side with the roles swapped. Requests are dropped in both directions, in
    // case each had asked the other, and the `isFriend` test keeps a repeated call from listing a
    // friend twice.
    for (auto [self, peer] : {std::pair{one, other}, std::pair{other, one}}) {
        Friends& friends = self.state<Friends>();
        removeFrom(friends.requests, peer.id());
        if (!friends.isFriend(peer.id()))
            friends.friends.push_back(peer.id());
    }
}

void unfriend(Player one, Player other) {
    for (auto [self, peer] : {std::pair{one, other}, std::pair{other, one}}) {
        removeFrom(self.state<Friends>().friends, peer.id());
        // The peer leaves today's gift list too, so `hasGiven` no longer holds for somebody who is
        // not a friend.
        removeFrom(self.state<Friends>().giftedToday, peer.id());
    }
}

} // namespace qm::server
