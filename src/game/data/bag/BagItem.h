#pragma once

#include "game/data/bag/BagMainInfo.h"
#include "util/Numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// A stack as one tab of the bag sees it, whatever its kind. It is a copy: take a new one after the bag has changed.
struct BagItem {
    BagKind kind = BagKind::Prop;
    int id = 0; ///< Of the stack.
    int pic = 0;
    int rank = 0; ///< The grade of its frame.
    int num = 0;
    /// Of fragments: how many make a whole.
    int needNum = 0;
    int sysId = 0;
    std::string name;
    std::string remark;
    /// The coins for which one sells.
    Amount price = 0;
    bool sellable = true;

    /// Absent when the bag has no such stack.
    static std::optional<BagItem> find(BagKind kind, int id);
    /// The stacks of a tab that are not empty: props by their `sort`, the others by id.
    static std::vector<BagItem> list(BagKind kind);

    bool isFragment() const { return kind == BagKind::CardFragment || kind == BagKind::EquipFragment; }

    /// How many of the stack are marked for the sale being prepared.
    std::optional<int> saleMark() const;
    void setSaleMark(std::optional<int> count) const;
    /// Takes that many out of the bag.
    void remove(int count) const;
    /// Takes out what a sale from that tab sold: entries of "stack id,count" joined by ";", those of equipment as
    /// "stack id,pieces,fragments".
    static void removeSold(BagKind tab, std::string_view entries);
};

} // namespace qm
