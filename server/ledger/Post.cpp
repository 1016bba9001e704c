#include "server/ledger/Post.h"

namespace qm::server {

void fileLetter(Player player, std::string title, std::string body) {
    World& world = player.world();
    player.state<Mailbox>().letters.push_back(
        {.id = world.books.nextId("letter"), .sentAt = world.now, .title = std::move(title), .body = std::move(body)});
}

void fileGift(Player player, int giftBagId) {
    World& world = player.world();
    player.state<GiftBox>().gifts.push_back(
        {.id = world.books.nextId("gift"), .giftBagId = giftBagId, .sentAt = world.now});
}

} // namespace qm::server
