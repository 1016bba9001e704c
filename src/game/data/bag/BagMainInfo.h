#pragma once

#include "game/data/bag/BagStacks.h"
#include "rules/EquipmentRules.h"

#include <map>
#include <string_view>
#include <vector>

namespace qm {

struct CardRecord;

enum class EquipSlotStatus {
    Missing = 1,
    Owned = 2,
    Makeable = 3,
    Worn = 4,
    LevelTooLow = 5, ///< Owned, or makeable from its fragments.
};

/// One of the six slots of a card, with the piece that belongs in it.
struct EquipSlot {
    int sysId = 0;
    int pic = 0;
    int rank = 0;
    EquipSlotStatus status = EquipSlotStatus::Missing;
};

/// The kinds of stack, numbered as the tabs of the bag screen.
enum class BagKind { Prop = 1, Equipment = 2, CardFragment = 3, EquipFragment = 4 };

/// The player's bag. Each map is keyed by the id of the stack. The remove operations erase a stack that runs out, so
/// hold on to its id rather than its address. A lookup gives null when the bag has no such stack.
class BagMainInfo {
public:
    std::map<int, PropsInfo> PropsInfos;
    std::map<int, EquipmentInfo> EquipmentInfos;
    std::map<int, FragmentInfo> FragmentInfos;

    /// Replaces all stacks.
    void init(const BagRows& rows);
    /// Sets the counts of the listed stacks, making those that are new.
    void addBagInfo(const BagRows& totals);

    // With `add`, the rows hold amounts to add; without, totals to set.
    void cachePropos(const std::vector<PropStack>& rows, bool add);
    void cacheEquips(const std::vector<EquipStack>& rows, bool add);
    void cacheFragments(const std::vector<FragmentStack>& rows, bool add);
    void initNewProps(const std::vector<PropStack>& totals) { cachePropos(totals, false); }
    void initNewFragments(const std::vector<FragmentStack>& totals) { cacheFragments(totals, false); }

    /// Each row in turn takes the place of a stack, in the order of the map. Rows beyond the last stack are dropped.
    void arrangeProps(const std::vector<PropStack>& rows);
    void arrangeFragments(const std::vector<FragmentStack>& rows);

    /// By how much each total exceeds what the bag holds.
    std::vector<PropsInfo> calcAddProps(const std::vector<PropStack>& totals) const;
    std::vector<FragmentInfo> calcAddFragments(const std::vector<FragmentStack>& totals) const;

    void removePropNumById(int id, int count);
    void removeFragmentNumById(int id, int count);
    void removeEquipNumById(int id, int pieces, int fragments = 0);
    /// Adds a piece that was just made to the stack of that id, and takes its recipe, or else its fragments, out.
    void storeMadePiece(int id, int equipId);
    /// Spends sweep scrolls.
    void updateScrollProps(int count);
    /// With no reply: takes one of that stack ahead of the server's answer, as lent; false when none is left.
    bool lendProp(int id);
    /// With no reply: the oldest one lent has been answered for, and stays taken.
    void settleLentProp();
    /// With no reply: puts back every one lent that is still to be answered for.
    void returnLentProps();

    // By the id of the stack.
    PropsInfo* findProp(int id);
    EquipmentInfo* findEquipment(int id);
    FragmentInfo* findFragment(int id);

    // By static id.
    PropsInfo* getScrollProps() { return getSamePropById(kSweepScrollId); }
    PropsInfo* getSamePropById(int propsId);
    const FragmentInfo* getSameFragmentById(int cardId) const;
    FragmentInfo* getSameFragmentByCardMark(std::string_view cardMark);
    EquipmentInfo* getEquipmentByEquipId(int equipId);

    /// The number of stacks in the map that holds that kind.
    int getBagItemCount(BagKind kind) const;

    Numbered<EquipSlot, kEquipSlots> fun_RefreshEquip(const CardRecord& card) const;
    /// Whether the piece's recipe can be met from the bag.
    RecipeStatus fun_getEquipStatus(const EquipmentRow& piece, int level) const;
    /// Whether some card of the player's could fill all its empty slots with whole pieces from the bag.
    bool check_cardBroken() const;

    void fields(auto& field) { field("props", PropsInfos)("equips", EquipmentInfos)("fragments", FragmentInfos); }

private:
    std::map<int, EquipHolding> equipHoldings() const;

    /// The stack of each prop lent, oldest first.
    std::vector<int> lentProps_;
};

/// That of the player-data root.
BagMainInfo& bagMainInfo();

} // namespace qm
