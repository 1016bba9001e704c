#pragma once

#include "server/ledger/Player.h"
#include "util/Format.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm::server {

/// A message of the system, filed for the mailbox to show.
struct Letter {
    int id = 0;
    std::int64_t sentAt = 0;
    std::string title;
    std::string body;
    bool read = false;

    void fields(auto& field) { field("id", id)("sentAt", sentAt)("title", title)("body", body)("read", read); }
};

/// A player's system messages of the last `kKeptDays`, oldest first.
struct Mailbox {
    std::vector<Letter> letters;

    static constexpr int kKeptDays = 7;

    static constexpr auto kind = "mailbox";
    void fields(auto& field) { field("letters", letters); }
};

/// A gift bag that waits in the gift box until the player opens it.
struct Gift {
    int id = 0;
    /// A row of the gift bags.
    int giftBagId = 0;
    std::int64_t sentAt = 0;
    bool opened = false;

    void fields(auto& field) { field("id", id)("giftBagId", giftBagId)("sentAt", sentAt)("opened", opened); }
};

/// A player's gift box, oldest first. A box that was opened is dropped when the next one comes, and one that waits is
/// kept for `kKeptDays`.
struct GiftBox {
    std::vector<Gift> gifts;

    static constexpr int kKeptDays = 14;

    static constexpr auto kind = "giftBox";
    void fields(auto& field) { field("gifts", gifts); }
};

void fileLetter(Player player, std::string title, std::string body);
/// Files a system message of the content, `{ title, body }`, whose body is a format ("%s", "%d", ...) of the values.
void fileLetter(Player player, const Value& letter, const auto&... values) {
    fileLetter(player, letter["title"].toString(), formatText(letter["body"].toString(), values...));
}
/// Files a gift bag, which the player opens later.
void fileGift(Player player, int giftBagId);

} // namespace qm::server
