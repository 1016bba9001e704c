#pragma once

#include "game/data/store/GoodsLook.h"
#include "util/Numbers.h"

#include <vector>

namespace qm {

class Value;
struct LocalTime;

/// One slot of the goods shop or of the sea shop. Reading a malformed row throws `ValueError`.
struct StoreGoodsInfo {
    /// The slot's id on the server.
    int id = 0;
    GoodsLook goods;
    /// How many one purchase brings.
    int num = 0;
    // The price is the first of these that is above 0.
    Amount gold = 0;
    Amount money = 0;
    Amount rareMetal = 0;
    bool soldOut = true;

    /// From [id, type, goodsId, num, gold, money, status, discount].
    static StoreGoodsInfo init(const Value& row);
    /// From [id, type, goodsId, num, rareMetal, status, discount].
    static StoreGoodsInfo initSeaGoods(const Value& row);

    void fields(auto& field) {
        field("id", id)("goods", goods)("num", num)("gold", gold)("money", money)("rareMetal", rareMetal);
        field("soldOut", soldOut);
    }
};

/// The goods shop, as the last goods list told it.
struct StoreShopInfo {
    /// The hour of the daily renewal.
    int refreshTime = 12;
    std::vector<StoreGoodsInfo> GoodsInfos;
    /// The seconds until the renewal. The shop screen counts them down with `coolDown`.
    int perCoolingTime = 0;
    /// The paid renewals made so far.
    int shopRefresh = 0;

    /// With no reply: one second of the cooldown has passed. Its seconds left.
    int coolDown() { return perCoolingTime > 0 ? --perCoolingTime : 0; }

    static StoreShopInfo read(const Value& reply);

    void fields(auto& field) {
        field("refreshTime", refreshTime)("GoodsInfos", GoodsInfos)("shopRefresh", shopRefresh);
    }
};

/// The store's record, owned by the player-data root.
struct ShopStoreMainInfo {
    StoreShopInfo ShopInfo;

    void fields(auto& field) { field("ShopInfo", ShopInfo); }
};

/// The seconds until the clock next strikes that hour. During the hour itself, that is tomorrow.
int secondsUntilHour(int hour, const LocalTime& now);

} // namespace qm
