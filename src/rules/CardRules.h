#pragma once

#include "rules/CardRecord.h"

namespace qm {

class StaticData;

struct FragmentCost {
    int starNeedNum = 0;
    Amount starNeedGold = 0;

    bool operator==(const FragmentCost&) const = default;
};

/// What the star after this one costs; nothing at the top.
FragmentCost nextStarCost(const StaticData& data, int star);
/// What recruiting a hero of that many stars costs: the sum of all those stars.
FragmentCost recruitCost(const StaticData& data, int star);

/// Whether the row is the first form of a hero that can be owned: the one that fragments and recruiting name.
bool isRecruitable(const CardRow& row);
/// The id of the first form of the hero.
int firstForm(const CardRow& row);

/// Turns a card into its next form, with empty slots, and opens the skill of the new grade. False at the last form.
bool advanceCard(const StaticData& data, CardRecord& card);

struct SkillCost {
    /// The skill's level, counted for the third and fourth skill from the level cap of the grade before theirs.
    int effectiveLevel = 0;
    Amount needGold = 0;
    /// Whether the skill is open and still below the card's level.
    bool raisable = false;

    bool operator==(const SkillCost&) const = default;
};

/// What raising one of a card's skills by a level takes, besides a skill point.
SkillCost skillCost(const StaticData& data, const CardRecord& card, int position);

struct CardProgress {
    int level = 0;
    Amount exp = 0;

    bool operator==(const CardProgress&) const = default;
};

struct CardGain {
    CardProgress progress;
    /// Whether the card stopped one point short of a level that it may not have.
    bool capped = false;
};

/// Adds exp to a card, which climbs to the level limit or the end of the level table at most. It never falls.
CardGain gainCardExp(const StaticData& data, CardProgress from, Amount exp, int levelLimit);

} // namespace qm
