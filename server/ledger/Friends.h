#pragma once

#include "server/ledger/Player.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qm::server {

inline bool isListed(const std::vector<int>& ids, int memberId) {
    return std::ranges::find(ids, memberId) != ids.end();
}

/// A player's friends, the requests that wait for his answer, and his side of the daily gifts.
struct Friends {
    /// In the order in which they became friends.
    std::vector<int> friends;
    /// Who asked to become his friend, oldest first, the last `kKeptRequests`.
    std::vector<int> requests;
    /// The friends who had today's gift from him.
    std::vector<int> giftedToday;
    /// The prop that he wishes to receive; 0 for the content's default wish.
    int wish = 0;

    static constexpr std::size_t kKeptRequests = 50;

    static constexpr auto kind = "friends";
    void fields(auto& field) {
        field("friends", friends)("requests", requests)("giftedToday", giftedToday)("wish", wish);
    }
    void newDay() { giftedToday.clear(); }

    bool isFriend(int memberId) const { return isListed(friends, memberId); }
    bool hasAsked(int memberId) const { return isListed(requests, memberId); }
    bool hasGiven(int memberId) const { return isListed(giftedToday, memberId); }
};

/// A prop that a friend gave, which waits in the mailbox until the player collects it.
struct FriendGift {
    int id = 0;
    int from = 0;
    int propsId = 0;
    std::int64_t sentAt = 0;

    void fields(auto& field) { field("id", id)("from", from)("propsId", propsId)("sentAt", sentAt); }
};

/// The gifts that wait for a player, oldest first, for `kKeptDays`.
struct FriendGifts {
    std::vector<FriendGift> gifts;

    static constexpr int kKeptDays = 7;

    static constexpr auto kind = "friendGifts";
    void fields(auto& field) { field("gifts", gifts); }
};

/// The prop that the player wishes to receive: his own choice, or the wish of the first unlock condition.
int wishOf(Player player);
/// Whether a prop is one that players may wish for.
bool isWishable(const StaticData& data, int propsId);
/// When the player was last seen, as the lists show it.
std::string lastSeenOf(Player other);
/// The named detail of a player, as the friend screen shows him: `memberId vipLevel companyName signature cardId
/// cardLevel cardExp equip skill star needGiftId`.
Value friendDetailOf(Player other);
/// Files the gift for the addressee and tells him, if he is connected.
void fileFriendGift(Player from, Player to, int propsId);
/// Makes the two friends, or removes the friendship on both sides.
void befriend(Player one, Player other);
void unfriend(Player one, Player other);

} // namespace qm::server
