/*
 * Works out what cards cost and how they grow, from the static tables. Costs and exp gains are
 * returned as values for the caller to apply; only `advanceCard` changes the card it is given.
 */
#include "rules/CardRules.h"

#include "rules/tables/StaticData.h"

#include <algorithm>

namespace qm {

FragmentCost nextStarCost(const StaticData& data, int star) {
    if (star >= kTopStar) {
        return {};
    }
    // The row of a star holds the price of reaching it, so going from 2 to 3 reads row 3.
    const CardTypeRow& next = data.CardTypeData.orBlank(star + 1);
    return {next.starNeedNum, next.starNeedGold};
}

FragmentCost recruitCost(const StaticData& data, int star) {
    FragmentCost cost;
    for (const CardTypeRow& row : data.CardTypeData) {
        if (row.sysId >= 1 && row.sysId <= star) {
            cost.starNeedNum += row.starNeedNum;
            cost.starNeedGold += row.starNeedGold;
        }
    }
    return cost;
}

bool isRecruitable(const CardRow& row) {
    return row.roleClassify == 1 && !row.cardMark.empty() && firstForm(row) == row.sysId;
}

int firstForm(const CardRow& row) {
    return isEmptyList(row.cardMark) ? row.sysId : splitInts(row.cardMark).front();
}

bool advanceCard(const StaticData& data, CardRecord& card) {
    // A form without a successor ends in a failed lookup, and the card is left untouched.
    const CardRow* next = data.CardData.find(data.BrokenData.orBlank(card.cardId).toCardId);
    if (!next) {
        return false;
    }
    card.cardId = next->sysId;
    card.props = {};
    if (card.skill.has(next->type)) {
        card.skill[next->type] = 1;
    }
    return true;
}

SkillCost skillCost(const StaticData& data, const CardRecord& card, int position) {
    // Position 3 adds the `maxLv` of row 2, position 4 that of row 3. With a `maxLv` of 20, a
    // third skill at level 5 counts as 25, both for the price and against the card's level.
    const int level = card.skill[position] + (position > 2 ? data.CardTypeData.orBlank(position - 1).maxLv : 0);
    const SkillLevelRow* row = data.SkillLevelData.find(level);
    return {level, row ? row->needGold : 0, row && card.skill[position] > 0 && level < card.level};
}

CardGain gainCardExp(const StaticData& data, CardProgress from, Amount exp, int levelLimit) {
    if (!data.CardLevelData.find(from.level)) {
        return {from, true};
    }
    CardProgress now{from.level, from.exp + exp};
    while (true) {
        // The row exists: the start level was checked above, and a further level is entered only
        // after its row was found.
        const Amount needExp = data.CardLevelData.at(now.level).needExp;
        if (now.exp < needExp) {
            return {now, false};
        }
        if (now.level >= levelLimit || !data.CardLevelData.find(now.level + 1)) {
            // At the cap exp stops at `needExp - 1`: 90 + 30 with 100 needed leaves 99. A card
            // that has not climbed and already held more keeps what it had.
            return {{now.level, std::max(needExp - 1, now.level == from.level ? from.exp : 0)}, true};
        }
        now = {now.level + 1, now.exp - needExp};
    }
}

} // namespace qm
