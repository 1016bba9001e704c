#pragma once

#include "game/data/store/GoodsLook.h"
#include "util/Numbered.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace qm {

class Value;
struct CardRow;

/// The three slot machines.
enum class Machine { Gold = 1, Money = 2, Soul = 3 };

inline constexpr int kReels = 3;
inline constexpr int kReelSymbols = 7;

/// One prize of a spin.
struct Prize {
    /// Its reel symbol.
    int imgIndex = 0;
    GoodsLook itemData;
    int num = 0;
    /// A hero who was owned already, and so came as fragments.
    bool isFragment = false;

    /// From [prize kind, id, count]. Throws `ValueError` for a malformed row.
    static Prize read(const Value& row);

    bool isHero() const;

    void fields(auto& field) {
        field("imgIndex", imgIndex)("itemData", itemData)("num", num)("isFragment", isFragment);
    }
};

/// The symbols of a reel's cells.
using ReelStrip = Numbered<int, kReelSymbols>;

/// One machine: its last result, and the strips on which its reels stop.
class TigerInfo {
public:
    std::vector<Prize> randomList;
    /// Of the coin machine: the free spins left, once the server has told.
    std::optional<int> freeNum;
    /// When the next single spin is free, and the last reading of its clock; both in seconds since 1970.
    std::int64_t freeTime = 0;
    std::int64_t localTime = 0;
    Numbered<ReelStrip, kReels> showList;

    TigerInfo();

    /// Stores a result. One prize goes in the middle of the first strip, nine in the middles of all three.
    void init(std::vector<Prize> prizes);
    void freeAfter(int seconds);
    /// With no reply: reads the free spin's clock at `now`: false when it was read at that second already.
    bool readClock(std::int64_t now) { return std::exchange(localTime, now) != now; }

    void fields(auto& field) {
        field("randomList", randomList)("freeNum", freeNum)("freeTime", freeTime)("showList", showList);
    }

private:
    ReelStrip Random_Def_ShowList();

    ReelStrip def_showList{{1, 2, 3, 4, 5, 6, 7}};
};

/// What a reply or a spin tells of the free spins. What is absent stays as it is.
struct FreeSpins {
    std::optional<int> goldFree;
    std::optional<int> goldFreeTime;
    std::optional<int> moneyFreeTime;
};

/// The record of the slot machines, owned by the player-data root.
class TigerMainInfo {
public:
    TigerInfo GoldTigerInfo;
    TigerInfo MoneyTigerInfo;
    TigerInfo SoulTigerInfo;
    /// The hero of the week, then those of the day.
    std::vector<const CardRow*> soulList;

    TigerInfo& of(Machine machine);
    /// Keeps the first four, as far as they have rows.
    void initSoulList(const std::vector<int>& cardIds);
    void initFree(const FreeSpins& spins);

    void fields(auto& field) { field("gold", GoldTigerInfo)("money", MoneyTigerInfo)("soul", SoulTigerInfo); }
};

/// That of the player-data root.
TigerMainInfo& tigerMainInfo();

} // namespace qm
