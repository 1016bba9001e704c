#pragma once

#include "game/views/layers/lineup/Lineup.h"
#include "game/views/layers/lineup/LineupScreen.h"

namespace qm {

class SeaHireDialogLayer;

/// The line-up of a sea fight: the book of cards of level 20 and up with the health and energy that they carry, the
/// helpers to hire for coins, and the five-slot bar. It begins with the line-up of the last fight, without its dead.
/// Go asks the server for the fight and hands it to the fight container; after a refusal the screen is as it was.
/// It is never kept: the next visit builds it anew.
class SeaReadyUILayer : public LineupScreen {
public:
    static constexpr ScreenTraits kScreen{.id = "SeaReady", .tag = kTagStay};

    SeaReadyUILayer();

    void initLayer(int postId);
    void HireCallback();
    void ReadyCallback();

private:
    void fun_enter(int tag) override;

    void bookButtonTapped(int tag);
    void showOwnCards();
    void showHelpers();
    bool tileTapped(const CardInfo& card, Vec2 from) override;
    void startHire();
    void startFight();

    int postId_ = 0;
    CardList newCards;
    CardList newFriendCards;
    const CardInfo* hireCardInfo = nullptr;
    Vec2 hireCardPosition;
    Handle<SeaHireDialogLayer> hireLayer_;
};

} // namespace qm
