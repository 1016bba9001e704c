#pragma once

namespace qm::server {

/// Something that a player did and that tasks may count. Features tell it with `Player::did`, knowing nothing of tasks.
struct Deed {
    enum class Kind {
        /// `subject` is the level reached.
        LevelUp,
        /// `subject` is the card form.
        GainHero,
        AdvanceHero,
        StarUpHero,
        /// `subject` is the section. A sweep counts as that many wins.
        WinMainSection,
        WinEliteSection,
        RaiseSkill,
        WearEquipment,
        Enchant,
        /// A spin of the slot machine; `count` is the number of prizes.
        Recruit,
        BuyInShop,
        BuyEnergy,
        UseGoldHand,
        LadderFight,
        Encounter,
        SeaFight,
        Trade,
        Donate,
        TopUp,
    };

    Kind kind{};
    int count = 1;
    int subject = 0;
};

} // namespace qm::server
