#pragma once

#include "game/data/task/SectionInfo.h"
#include "game/views/layers/lineup/Lineup.h"
#include "game/views/layers/lineup/LineupScreen.h"

#include <string>

namespace qm {

/// The screen on which the player picks the line-up of a campaign battle, and starts it. It begins with the line-up of
/// the last battle; one that is not fought with is forgotten. After a refused start it stays as it was.
class SelectHelperUILayer : public LineupScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "SelectHelper", .tag = kTagStay};

    /// Shows it for a section, also from the fight container. Both its way back and the battle's lead to `returnType`.
    static void open(SectionEntry section, std::string returnType);

    SelectHelperUILayer();

    void fun_selectHelperCallback();
    void fun_combatReadyCallback();

private:
    void fun_enter(int tag) override;

    void addBattleButton();

    void bookButtonTapped(int tag);
    void showOwnCards();
    bool tileTapped(const CardInfo& card, Vec2 from) override { return placeCard(card, from); }
    void startBattle();

    SectionEntry section_;
};

} // namespace qm
