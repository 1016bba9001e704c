#pragma once

#include "frame/base/BaseLayer.h"
#include "game/data/activity/LandAwardDay.h"

namespace qm {

class Veil;

/// The overlay after a sign-in: the day's reward bursts out in the middle, shows its amount with the VIP bonus, and
/// flies to the top of the window (coins and premium money) or to its foot (items and heroes), where it ends in a
/// flash. It keeps every touch from the screens until then, opens the new-hero reveal for a hero, and removes itself.
/// It shows what was booked already.
class AwardDetailLayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "AWARDDETAIL"};

    AwardDetailLayer(const LandAwardDay& day, bool heroOwned);

    /// Opens it over the screens for the day that the sign-in logic claimed last; nothing without one.
    static void notifierCreate();

private:
    void fun_enter(int) override {}
    void addBurst();
    void addReward();
    void end();

    LandAwardDay itemAwardData;
    bool heroOwned_;
    Handle<Veil> blackBg;
    Handle<Node> reward;
};

} // namespace qm
