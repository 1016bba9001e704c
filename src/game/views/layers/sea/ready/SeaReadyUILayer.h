#pragma once

#include "base/BaseLayer.h"
#include "game/views/layers/lineup/Lineup.h"

namespace qm {

class BitmapLabel;
class GameLoadingLayer;
class SeaHireDialogLayer;
class SelectHelperBookLayer;
class SelectHelperLineupLayer;

/// The line-up of a sea fight: the book of cards of level 20 and up with the health and energy that they carry, the
/// helpers to hire for coins, and the five-slot bar. It begins with the line-up of the last fight, without its dead.
/// Go asks the server for the fight and hands it to the fight container; after a refusal the screen is as it was.
/// It is never kept: the next visit builds it anew.
class SeaReadyUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "SeaReady", .tag = kTagStay};

    SeaReadyUILayer();

    void initLayer(int postId);
    void HireCallback();
    void ReadyCallback();

private:
    void fun_enter(int tag) override;

    void addBackground();
    void addPower();
    void addGoButton();

    void bookButtonTapped(int tag);
    void showOwnCards();
    void showHelpers();
    bool itemAdd(const CardInfo& card, Vec2 from);
    void cardReset(const CardInfo& card);
    void showPower();
    void startHire();
    void startFight();

    int postId_ = 0;
    CardList newCards;
    CardList newFriendCards;
    const CardInfo* hireCardInfo = nullptr;
    Vec2 hireCardPosition;
    Handle<SelectHelperBookLayer> book_;
    Handle<SelectHelperLineupLayer> bar_;
    Handle<BitmapLabel> power_;
    Handle<SeaHireDialogLayer> hireLayer_;
    Handle<GameLoadingLayer> loadingLayer_;
};

} // namespace qm
