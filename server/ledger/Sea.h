#pragma once

#include "platform/core/Value.h"
#include "rules/SeaRules.h"
#include "server/ledger/Shelves.h"
#include "util/Numbers.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qm::server {

/// What a fighter has left at sea, carried from fight to fight until the run starts again.
struct SeaHealth {
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    int energy = 0;

    bool alive() const { return hp > 0; }
    void fields(auto& field) { field("hp", hp)("maxHp", maxHp)("energy", energy); }
};

/// One fighter of a post's holder, as the run found him.
struct SeaRival {
    /// The server's id for him, which the fight's rows carry.
    int id = 0;
    int cardId = 0;
    int star = 0;
    /// His battle row at full health.
    Value fighter;
    SeaHealth health;

    void fields(auto& field) { field("id", id)("cardId", cardId)("star", star)("fighter", fighter)("health", health); }
};

struct SeaPost {
    int holder = 0;
    std::string name;
    int level = 0;
    std::string picTag;
    SeaPostStatus status{};
    SeaBoxState box{};
    std::vector<SeaRival> rivals;

    void fields(auto& field) {
        field("holder", holder)("name", name)("level", level)("picTag", picTag)("status", status)("box", box);
        field("rivals", rivals);
    }
};

/// A helper on offer: a lender's hero, at full health until he is hired.
struct SeaHelper {
    int memberId = 0;
    /// The lender's card id.
    int card = 0;
    bool hired = false;
    SeaHealth health;

    void fields(auto& field) { field("memberId", memberId)("card", card)("hired", hired)("health", health); }
};

/// The fight that a `ready` prepared, until its `result`.
struct SeaFight {
    int postId = 0;
    std::vector<int> cards;
    /// The hired helper's lender, or 0.
    int helper = 0;
    /// What the fighters carried into it.
    std::map<int, SeaHealth> carried;

    void fields(auto& field) { field("postId", postId)("cards", cards)("helper", helper)("carried", carried); }
};

/// A player's run at sea, and the sea market.
struct SeaRun {
    /// Empty until the first visit; then the fifteen posts, post 1 first.
    std::vector<SeaPost> posts;
    int resetsUsed = 0;
    Amount rareMetal = 0;
    /// The own cards' health, by card id, once the sea has met them.
    std::map<int, SeaHealth> cards;
    std::vector<SeaHelper> helpers;
    SeaFight fight;

    /// The second of the market's last renewal that was due, when it was stocked.
    std::int64_t stockedAt = 0;
    /// Paid renewals today.
    int renewals = 0;
    int lastSlotId = 0;
    std::vector<Slot> goods;

    static constexpr auto kind = "sea";
    void fields(auto& field) {
        field("posts", posts)("resetsUsed", resetsUsed)("rareMetal", rareMetal)("cards", cards)("helpers", helpers);
        field("fight", fight)("stockedAt", stockedAt)("renewals", renewals)("lastSlotId", lastSlotId);
        field("goods", goods);
    }
    void newDay() { resetsUsed = renewals = 0; }
};

} // namespace qm::server
