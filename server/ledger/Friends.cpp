#include "server/ledger/Friends.h"

#include "managers/constants/NetModule.h"

#include <algorithm>

namespace qm::server {
namespace {

void removeFrom(std::vector<int>& ids, int memberId) {
    std::erase(ids, memberId);
}

} // namespace

int wishOf(Player player) {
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

void fileFriendGift(Player from, Player to, int propsId) {
    FriendGift gift{from.world().books.nextId("friendGift"), from.id(), propsId, from.world().now};
    to.state<FriendGifts>().gifts.push_back(gift);
    // Tag 2: a friend's gift.
    to.push(NetModule::msgPush::to_client, {{"tag", 2}, {"value", std::to_string(gift.id)}}, Service::Message);
}

void befriend(Player one, Player other) {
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
        removeFrom(self.state<Friends>().giftedToday, peer.id());
    }
}

} // namespace qm::server
