#pragma once

#include "platform/core/Value.h"

#include <string>
#include <vector>

namespace qm {

/// A present that the server keeps for the player, unopened: [playerGiftBoxId, giftBagId, text].
struct GiftBoxRow {
    int playerGiftBoxId = 0;
    /// Its gift bag, which says what it holds.
    int giftBagId = 0;
    /// The server's words for it, shown as they come.
    std::string text;

    void fields(auto& field) { field("playerGiftBoxId", playerGiftBoxId)("giftBagId", giftBagId)("text", text); }

    static GiftBoxRow read(const Value& row) {
        return {row.require<int>(1), row.require<int>(2), row.require<std::string>(3)};
    }
};

/// The unopened boxes as the gift box listed them last, less those opened since.
struct GiftBoxMainInfo {
    std::vector<GiftBoxRow> giftBoxs;

    void fields(auto& field) { field("giftBoxs", giftBoxs); }
};

GiftBoxMainInfo& giftBoxMainInfo();

} // namespace qm
