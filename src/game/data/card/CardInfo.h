#pragma once

#include "rules/CardRecord.h"
#include "rules/CardStats.h"
#include "rules/EquipmentRules.h"
#include "rules/tables/CardRows.h"
#include "rules/tables/Table.h"

#include <optional>
#include <string>

namespace qm {

/// A hero card: the player's own, a lent or hired one, or another player's leader. One of the `init` forms fills it
/// (those that read a row throw ValueError for a malformed one), and `parse` then derives the rest from the static
/// tables. A static row that is missing reads as blank, so none of the pointers is ever null.
class CardInfo : public CardRecord, public CardStats {
public:
    int teamIndex = 0; ///< 1 to 3, or 0 in no team.
    bool isLeader = false;
    int memberId = 0; ///< The owner of a lent card.
    bool isHire = false;
    // What a card carries from one sea fight to the next.
    std::optional<int> seaCurHp;
    std::optional<int> seaHp;
    std::optional<int> seaEnergy;

    /// Whether the attributes and the fields below are up to date. Clear it after changing what they depend on.
    bool FillData = false;

    const CardRow* cardInfo = &kBlankRow<CardRow>;
    const BrokenRow* cardBroken = &kBlankRow<BrokenRow>;
    const CardLevelRow* levelInfo = &kBlankRow<CardLevelRow>;
    const CardTypeRow* cardType = &kBlankRow<CardTypeRow>;
    Numbered<int, kEquipSlots> condition; ///< The equipment id of each slot.
    Numbered<int, kCardSkills> skillId;
    // The most used columns of `cardInfo`.
    std::string name;
    std::string cardMark;
    int image = 0;
    int type = 0;
    int basicAttr = 0;
    int position = 0;

    Amount totalExp = 0;
    Amount needExp = 0;
    Amount nextTotalExp = 0;
    double cardExpPercent = 0;
    int starNeedNum = 0; ///< The fragments for the next star; 0 at the top.
    Amount starNeedGold = 0;

    /// An own card, from the server's card row.
    CardInfo& init(const Value& row);
    /// An own card, or a working copy of one.
    CardInfo& init2(const CardRecord& card);
    /// A card lent for a battle: [memberId, cardId, level, star, combat, isHire].
    CardInfo& init3(const Value& row);
    /// Another player's leader.
    CardInfo& init4(int cardId, int level, std::string_view propsIds, int star);
    /// A card for hire at sea: [memberId, cardId, level, star, combat, seaCurHp, seaHp, seaEnergy, isHire].
    CardInfo& init5(const Value& row);

    /// Does nothing while `FillData` is set, so call it freely.
    CardInfo& parse();

    /// Adds the bonuses of the piece that was just put into a slot, without parsing anew.
    void setEquipAttr(int slot);
    static EnchantProgress getStarNum(int rank, int energy);

    /// Advances to the next form.
    CardInfo& UpgradeCard();
    /// Gains a star.
    CardInfo& starBroken();
    /// Parses anew, after a change of level, exp or enchant energy.
    CardInfo& refreshLevelupInfo();

    struct GrowStep {
        int growLevel = 0;
        int beforePercent = 0;
        int afterPercent = 0;
    };

    /// Starts a preview of feeding exp to the card, which itself stays as it is.
    void init_GrowInfo();
    /// Feeds the preview; successive calls add up.
    GrowStep get_GrowInfo(Amount addExp);

private:
    void readLentCard(const Value& row);
    int growPercent() const;

    int growLevel_ = 0;
    Amount growTotalExp_ = 0;
};

} // namespace qm
