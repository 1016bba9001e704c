/*
 * Turns the stored record of a card into the full picture that the game works with. An `init` form
 * writes the record fields and clears `FillData`; `parse` then derives attributes, exp figures,
 * equipment slots and star costs from the static tables and sets the flag. Changes of star or form
 * end in `refreshLevelupInfo`, which forces a new derivation. The exp preview keeps its own level
 * and total, so it never writes to the record.
 */
#include "game/data/card/CardInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "platform/core/Value.h"
#include "rules/CardRules.h"

#include <algorithm>
#include <cmath>

namespace qm {

CardInfo& CardInfo::init(const Value& row) {
    return init2(CardRecord::fromRow(row));
}

// Replaces the record part alone. Team mark, leader flag and sea values stay, so a card that
// arrives again keeps its place in a team.
CardInfo& CardInfo::init2(const CardRecord& card) {
    static_cast<CardRecord&>(*this) = card;
    FillData = false;
    return *this;
}

CardInfo& CardInfo::init3(const Value& row) {
    readLentCard(row);
    isHire = row.column(6).toInt() == 1;
    return *this;
}

CardInfo& CardInfo::init4(int form, int cardLevel, std::string_view propsIds, int stars) {
    cardId = form;
    level = cardLevel;
    propParse(propsIds);
    star = stars;
    FillData = false;
    return *this;
}

CardInfo& CardInfo::init5(const Value& row) {
    readLentCard(row);
    seaCurHp = row.column(6).get<int>();
    seaHp = row.column(7).get<int>();
    seaEnergy = row.column(8).get<int>();
    isHire = row.column(9).toInt() == 1;
    return *this;
}

// Reads the five columns that both lent forms share; from column 6 on their layouts differ, so
// each caller reads those itself.
void CardInfo::readLentCard(const Value& row) {
    memberId = row.require<int>(1);
    cardId = row.require<int>(2);
    level = row.require<int>(3);
    star = row.require<int>(4);
    cardCombat = row.column(5).toInt();
    FillData = false;
}

CardInfo& CardInfo::parse() {
    if (FillData) {
        return *this;
    }
    const StaticData& data = staticData();
    static_cast<CardStats&>(*this) = CardStats::of(data, *this);

    levelInfo = &data.CardLevelData.orBlank(level);
    // `exp` counts from the start of the level: with 300 in the row and 50 on the card, the total
    // is 350.
    totalExp = levelInfo->totalExp + exp;
    needExp = levelInfo->needExp;
    const CardLevelRow* nextLevel = data.CardLevelData.find(level + 1);
    // The last level has no next row, so its end is its own start plus `needExp`.
    nextTotalExp = nextLevel ? nextLevel->totalExp : levelInfo->totalExp + needExp;
    cardExpPercent = percentOf(exp, needExp);

    cardInfo = &data.CardData.orBlank(cardId);
    name = cardInfo->name;
    cardMark = cardInfo->cardMark;
    image = cardInfo->image;
    type = cardInfo->type;
    basicAttr = cardInfo->basicAttr;
    position = cardInfo->position;
    cardType = &data.CardTypeData.orBlank(type);

    cardBroken = &data.BrokenData.orBlank(cardId);
    condition = cardBroken->slaveCard;
    skillId = cardBroken->skill;

    const FragmentCost cost = nextStarCost(data, star);
    starNeedNum = cost.starNeedNum;
    starNeedGold = cost.starNeedGold;
    FillData = true;
    return *this;
}

// Adds to the attributes as they stand, so the card must have been parsed before.
void CardInfo::setEquipAttr(int slot) {
    addEquipment(staticData(), *this, slot);
}

EnchantProgress CardInfo::getStarNum(int rank, int energy) {
    return qm::getStarNum(staticData(), rank, energy);
}

CardInfo& CardInfo::UpgradeCard() {
    advanceCard(staticData(), *this);
    return refreshLevelupInfo();
}

CardInfo& CardInfo::starBroken() {
    star = std::min(star + 1, kTopStar);
    return refreshLevelupInfo();
}

// The flag has to be cleared first, or `parse` would return at once with the old figures.
CardInfo& CardInfo::refreshLevelupInfo() {
    FillData = false;
    return parse();
}

void CardInfo::init_GrowInfo() {
    growLevel_ = level;
    growTotalExp_ = parse().totalExp;
}

// Say levels 2, 3 and 4 start at 100, 250 and 450. A preview at 120 that is fed 230 reaches 350,
// which passes 250, so `growLevel` is 1 and `afterPercent` is 100 of 200, or 50. `beforePercent`
// must be taken before the total moves.
CardInfo::GrowStep CardInfo::get_GrowInfo(Amount addExp) {
    const auto& levels = staticData().CardLevelData;
    GrowStep step{.beforePercent = growPercent()};
    growTotalExp_ += addExp;
    while (levels.find(growLevel_ + 1) && growTotalExp_ > levels.at(growLevel_ + 1).totalExp) {
        ++growLevel_;
        ++step.growLevel;
    }
    step.afterPercent = growPercent();
    return step;
}

int CardInfo::growPercent() const {
    const auto& levels = staticData().CardLevelData;
    const CardLevelRow& current = levels.orBlank(growLevel_);
    const CardLevelRow* next = levels.find(growLevel_ + 1);
    const Amount span = next ? next->totalExp - current.totalExp : current.needExp;
    // On the last level the total can run past the span, hence the cap at 100.
    return std::min(toint(std::floor(percentOf(growTotalExp_ - current.totalExp, span))), 100);
}

} // namespace qm
