#pragma once

#include "util/Numbers.h"
#include "util/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

/// The item lists of a gift bag.
struct GiftBagItems {
    std::vector<IdCount> propsCalc;
    std::vector<IdCount> equipmentCalc;
    std::vector<IdCount> cardCalc;
    std::vector<IdCount> fragmentCalc;
    std::vector<IdCount> piecesCalc; ///< Equipment fragments.
};

/// A bundle of rewards. The item columns list pairs of id and count, joined by ";"; a card without a count is one.
struct GiftBagRow {
    int sysId = 0;
    std::string name;
    std::string pic;
    std::string description;
    int type = 0; ///< 3 for a reward of the ladder.
    Amount gold = 0;
    Amount money = 0;
    Amount exp = 0;
    std::string props;
    std::string equipment;
    std::string card;
    std::string fragment; ///< Hero fragments.
    std::string pieces;   ///< Equipment fragments.

    mutable std::optional<GiftBagItems> itemsCalc; ///< Read through StaticData::loadGiftBag.

    static constexpr auto table = "tbl_b_gift_bag";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("pic", pic)("description", description)("type", type)("gold", gold);
        column("money", money)("exp", exp)("props", props)("equipment", equipment)("card", card)("fragment", fragment);
        column("pieces", pieces);
    }
};

/// The reward of one day of the sign-in cycle: the first of its six kinds that is set.
struct LandAwardRow {
    int sysId = 0;
    Amount gold = 0;
    Amount money = 0;
    std::string props;
    std::string equipment;
    std::string card;
    std::string fragment;
    int multiple = 0;
    int vipLevel = 0; ///< The VIP level from which `multiple` applies.

    static constexpr auto table = "tbl_b_land_award";
    void columns(auto& column) {
        column("sysId", sysId)("gold", gold)("money", money)("props", props)("equipment", equipment)("card", card);
        column("fragment", fragment)("multiple", multiple)("vipLevel", vipLevel);
    }
};

/// A band of ladder ranks, keyed by its first rank.
struct LadderRewardRow {
    int sysId = 0;
    int nextRank = 0; ///< The last rank of the band.
    int reward = 0;   ///< A gift bag.
    std::string depict;

    static constexpr auto table = "tbl_b_ladder_reward";
    void columns(auto& column) { column("sysId", sysId)("nextRank", nextRank)("reward", reward)("depict", depict); }
};

/// A price of the slot machine.
struct TigerParamRow {
    int sysId = 0;
    Amount gold = 0;
    Amount money = 0;

    static constexpr auto table = "tbl_b_tiger_param";
    void columns(auto& column) { column("sysId", sysId)("gold", gold)("money", money); }
};

/// A timed activity.
struct ActivityRow {
    int sysId = 0;
    std::string openTime;
    std::string closeTime;
    int priority = 0;
    std::string content;

    static constexpr auto table = "tbl_b_activity";
    void columns(auto& column) {
        column("sysId", sysId)("openTime", openTime)("closeTime", closeTime)("priority", priority)("content", content);
    }
};

} // namespace qm
