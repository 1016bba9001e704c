#pragma once

#include "frame/base/BaseLayer.h"
#include "game/data/PlayerDynamicManager.h"

#include <vector>

namespace qm {

class CardFragmentInfoLayer;
class TrainScrollListLayer;

/// The recruit screen: the heroes whom the player does not own yet, and the panel of the selected one.
class CardFragmentUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "CARDFRAGMENT", .nullIfCurrent = true};

    CardFragmentUILayer();

    /// Plays the recruit effect, and then reveals the hero.
    void fun_MergeCardCallback(int cardId);

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void addList();
    void addEncounterButton();
    /// Lists the heroes anew, with the first one selected.
    void update_Data();
    void goToEncounter() const;
    void reveal(int cardId);

    std::vector<RecruitCandidate> fragmentInfosIndex_;
    Handle<TrainScrollListLayer> list_;
    Handle<CardFragmentInfoLayer> panel_;
};

} // namespace qm
