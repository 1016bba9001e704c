#pragma once

#include "platform/core/Value.h"
#include "rules/CardRecord.h"
#include "rules/combat/CombatPVECardEntity.h"
#include "rules/tables/StaticData.h"
#include "server/core/Dice.h"
#include "server/ledger/Reward.h"

#include <vector>

namespace qm::server {

/// The fighter that a card makes, with its level, stars, equipment and skills.
CombatPVECardEntity fighterOf(const StaticData& data, const CardRecord& card);

/// What one win brings.
struct Loot {
    Reward reward;
    /// Futures goods, by their id.
    Reward::Counts futures;

    /// The number of things in it, each of which a rival drops as a box.
    int boxes() const;

    void fields(auto& field) { field("reward", reward)("futures", futures); }
};

/// What only the server knows of a section: who is met there, and what a win brings. A row of the content's `stages`.
struct Stage {
    int sectionId = 0;
    /// The card ids of each wave.
    std::vector<std::vector<int>> waves;
    /// Of every rival, and of their skills.
    int level = 1;
    int skillLevel = 1;
    /// The rivals' health and attack are multiplied by the first; those of the section's boss by both.
    double might = 1;
    double bossMight = 1;

    Amount exp = 0;
    Amount gold = 0;
    /// For each card that fought.
    Amount cardExp = 0;
    /// For each entry of the section's `idrop`, from 0 to 1. The first win brings them all.
    double dropChance = 0;
    /// How many come of a dropped futures good.
    int futuresCount = 1;
    /// Given on top for each battle of a sweep, in place of the cards' exp.
    Reward::Counts sweepProps;

    /// Refuses a section that has no stage.
    static Stage of(const Value& stages, const SectionRow& section);

    std::vector<CombatLineup> rivals(const StaticData& data) const;
    Loot roll(const StaticData& data, Dice& dice, bool isFirstWin) const;

    void fields(auto& field) {
        field("sectionId", sectionId)("waves", waves)("level", level)("skillLevel", skillLevel)("might", might);
        field("bossMight", bossMight)("exp", exp)("gold", gold)("cardExp", cardExp)("dropChance", dropChance);
        field("futuresCount", futuresCount)("sweepProps", sweepProps);
    }
};

/// Hands the boxes and coins of a win out to the rivals, to the last one: a fifth of each to the boss if there is one,
/// the boxes left at random and the coins left about evenly.
void calcGetBoxAndGold(std::vector<CombatLineup>& waves, int bossCardId, int boxes, Amount gold, Dice& dice);

} // namespace qm::server
