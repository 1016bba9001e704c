/*
 * Turns a stage's row into a battle and its spoils. `Stage::of` finds the row, `rivals` builds the
 * waves through `fighterOf`, and `roll` draws the loot. `calcGetBoxAndGold` writes boxes and coins
 * into the waves' fighters, so the waves must be complete before it runs. Neither building nor
 * rolling changes the stage, and the randomness comes from the caller's dice.
 */
#include "server/ledger/Stage.h"

#include "rules/CardRules.h"
#include "rules/CardStats.h"
#include "server/core/Refusal.h"

#include <algorithm>
#include <cmath>

namespace qm::server {
namespace {

Reward::Counts* shelfOf(Loot& loot, DropType type) {
    switch (type) {
    case DropType::Prop:
        return &loot.reward.props;
    case DropType::Equipment:
        return &loot.reward.equips;
    // A dropped card arrives as a fragment, not as a whole card.
    case DropType::Card:
        return &loot.reward.fragments;
    case DropType::EquipmentFragment:
        return &loot.reward.equipFragments;
    case DropType::Futures:
        return &loot.futures;
    }
    return nullptr;
}

// The drop's data is a variant: a null pointer, or an alternative that is no pointer, counts as no
// row, and `roll` passes over such a drop.
bool hasRow(const Drop& drop) {
    return std::visit(
        []<class Row>(Row row) {
            if constexpr (std::is_pointer_v<Row>)
                return row != nullptr;
            else
                return false;
        },
        drop.data);
}

} // namespace

CombatPVECardEntity fighterOf(const StaticData& data, const CardRecord& card) {
    const CardStats stats = CardStats::of(data, card);
    const int basicAttr = data.CardData.at(card.cardId).basicAttr;
    // Agility counts twice in the attack of a hero whose main attribute it is: agility 100 and atk
    // 20 make 100 + 40 + 20 = 160.
    const double main = basicAttr == 1 ? stats.power : basicAttr == 2 ? stats.agility : stats.intellectual;
    return {.cardId = card.cardId,
            .hp = std::floor(stats.hp),
            .adAtk = std::floor(main + stats.agility * 0.4 + stats.atk),
            .apAtk = std::floor(stats.magicPower),
            .adDef = std::floor(stats.power / 7 + stats.agility / 14 + stats.def),
            .apDef = std::floor(stats.spellResistance),
            // The engine takes the chance of a critical hit from the card that is hit, so agility is kept out of it.
            .adCri = stats.physicalCrit,
            .apCri = stats.magicCritical,
            .hpRegen = stats.healthRegen,
            .enRegen = stats.energyRegen,
            .adDodge = stats.dodge,
            .adPen = stats.armorPenetration,
            .apPen = stats.ignoreResistance,
            .adSuck = stats.suckblood,
            .curEffect = stats.treatmentEffects,
            .enComp = stats.energyreduce,
            .skillLevel = card.skill};
}

int Loot::boxes() const {
    // Counts different ids, not amounts: five of one prop and one of another make two boxes. Exp
    // and gold add none.
    std::size_t things = futures.size();
    for (const Reward::Counts* counts : {&reward.props, &reward.equips, &reward.equipFragments, &reward.fragments})
        things += counts->size();
    return static_cast<int>(things);
}

Stage Stage::of(const Value& stages, const SectionRow& section) {
    for (const Value& row : stages.items()) {
        if (row["sectionId"].toInt() == section.sysId)
            return row.as<Stage>();
    }
    refuse("该关卡暂未开放");
}

std::vector<CombatLineup> Stage::rivals(const StaticData& data) const {
    const int boss = data.SectionData.at(sectionId).boss;
    std::vector<CombatLineup> lineups;
    for (const std::vector<int>& wave : waves) {
        CombatLineup& lineup = lineups.emplace_back();
        for (int cardId : wave) {
            CardRecord card{.cardId = cardId, .level = level, .star = data.CardData.at(cardId).star};
            // A skill whose entry in the card's `BrokenData` row is 0 stays at level 0, whatever
            // the stage's skill level.
            for (int k = 1; k <= kCardSkills; ++k)
                card.skill[k] = data.BrokenData.at(cardId).skill[k] != 0 ? skillLevel : 0;
            CombatPVECardEntity& rival = lineup.emplace_back(fighterOf(data, card));
            // With `might` 1.5 and `bossMight` 2 the boss's factor is 3 and the others' 1.5.
            // Rounding up keeps the figures whole: 1001 health times 1.5 becomes 1502.
            const double factor = might * (cardId == boss ? bossMight : 1);
            rival.hp = std::ceil(rival.hp * factor);
            rival.adAtk = std::ceil(rival.adAtk * factor);
        }
    }
    return lineups;
}

Loot Stage::roll(const StaticData& data, Dice& dice, bool isFirstWin) const {
    Loot loot{.reward = {.exp = exp, .gold = gold}};
    for (const Drop& drop : data.loadSectionDrop(data.SectionData.at(sectionId))) {
        // On a first win the test stops at `isFirstWin`, so no dice are thrown for the drop.
        if (!hasRow(drop) || !(isFirstWin || dice.chance(dropChance)))
            continue;
        // Fragments are kept under the card's first form, so drops of different forms of one card
        // add up in one entry.
        const int id = drop.type == DropType::Card ? firstForm(data.CardData.at(drop.id)) : drop.id;
        (*shelfOf(loot, drop.type))[id] += drop.type == DropType::Futures ? futuresCount : 1;
    }
    return loot;
}

void calcGetBoxAndGold(std::vector<CombatLineup>& waves, int bossCardId, int boxes, Amount gold, Dice& dice) {
    // These point into the caller's waves, so no wave may grow or shrink while they are in use.
    std::vector<CombatPVECardEntity*> rivals;
    for (CombatLineup& wave : waves) {
        for (CombatPVECardEntity& rival : wave)
            rivals.push_back(&rival);
    }
    if (const auto boss = std::ranges::find(rivals, bossCardId, &CombatPVECardEntity::cardId); boss != rivals.end()) {
        // A fifth, rounded up: of 7 boxes the boss takes 2 and leaves 5; of 103 coins he takes 21
        // and leaves 82. He stays among the rivals and shares in the rest too.
        boxes -= (*boss)->dropBox = (boxes + 4) / 5;
        gold -= (*boss)->dropGold = (gold + 4) / 5;
    }
    for (; boxes > 0; --boxes)
        ++dice.pick(rivals)->dropBox;
    Amount waiting = std::ssize(rivals);
    for (CombatPVECardEntity* rival : rivals) {
        // For 82 coins, three rivals and draws of 100 and 120: 82 * 100 / 300 = 27, then 55 * 120
        // / 200 = 33, and the last takes the 22 left, so rounding loses no coin.
        const Amount share = waiting == 1 ? gold : gold * dice.between(80, 120) / (100 * waiting);
        rival->dropGold += share;
        gold -= share;
        --waiting;
    }
}

} // namespace qm::server
