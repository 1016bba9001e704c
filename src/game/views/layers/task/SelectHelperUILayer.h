#pragma once

#include "base/BaseLayer.h"
#include "game/data/task/SectionInfo.h"
#include "game/views/layers/lineup/Lineup.h"

#include <string>

namespace qm {

class BitmapLabel;
class GameLoadingLayer;
class SelectHelperBookLayer;
class SelectHelperLineupLayer;

/// The screen on which the player picks the line-up of a campaign battle, and starts it. It begins with the line-up of
/// the last battle; one that is not fought with is forgotten. After a refused start it stays as it was.
class SelectHelperUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "SelectHelper", .tag = kTagStay};

    /// Shows it for a section, also from the fight container. Both its way back and the battle's lead to `returnType`.
    static void open(SectionEntry section, std::string returnType);

    SelectHelperUILayer();

    void fun_selectHelperCallback();
    void fun_combatReadyCallback();

private:
    void fun_enter(int tag) override;

    void addBackground();
    void addBook();
    void addPower();
    void addBattleButton();

    void bookButtonTapped(int tag);
    void showOwnCards();
    bool itemAdd(const CardInfo& card, Vec2 from);
    void cardReset(const CardInfo& card);
    void showPower();
    void startBattle();

    SectionEntry section_;
    Handle<SelectHelperBookLayer> book_;
    Handle<SelectHelperLineupLayer> bar_;
    Handle<BitmapLabel> power_;
    Handle<GameLoadingLayer> loadingLayer_;
};

} // namespace qm
