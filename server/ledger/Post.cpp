/*
 * Files letters and gift bags for a player, each stamped with a new id and the present time, and
 * then trims the list by age.
 */
#include "server/ledger/Post.h"

#include "server/ledger/Kept.h"

#include <algorithm>
#include <vector>

namespace qm::server {

void fileLetter(Player player, std::string title, std::string body) {
    World& world = player.world();
    std::vector<Letter>& letters = player.state<Mailbox>().letters;
    letters.push_back(
        {.id = world.books.nextId("letter"), .sentAt = world.now, .title = std::move(title), .body = std::move(body)});
    keepDays(letters, &Letter::sentAt, world.now, Mailbox::kKeptDays);
}

void fileGift(Player player, int giftBagId) {
    World& world = player.world();
    std::vector<Gift>& gifts = player.state<GiftBox>().gifts;
    // Opened boxes go whatever their age, before the new one is added; `keepDays` then deals with
    // those still waiting.
    std::erase_if(gifts, [](const Gift& gift) { return gift.opened; });
    gifts.push_back({.id = world.books.nextId("gift"), .giftBagId = giftBagId, .sentAt = world.now});
    keepDays(gifts, &Gift::sentAt, world.now, GiftBox::kKeptDays);
}

} // namespace qm::server
