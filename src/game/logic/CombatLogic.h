#pragma once

#include "game/logic/CombatHostLogic.h"

#include <cstdint>

namespace qm {

class CombatFightLayer;
struct CombatRewardInfo;

/// The logic of the campaign battle: it makes its screen, hosts it, and reports a win. The requests that lead up to a
/// battle are the campaign's.
class CombatLogic : public CombatHostLogic {
public:
    static constexpr LOGIC kId = LOGIC::COMBAT;
    Handle<CombatFightLayer> layer;

    CombatLogic();

    /// Whether the tutorial is at one of the steps of its first battle.
    static bool isTutorialBattle();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    SentRequest fun_ResultSend(int sectionId, int star, std::int64_t battleId);

    void fun_AddBox() override;
    void fun_AddGold(Amount coins) override;
    void fun_RemoveDramaLayer() override;
    void fun_newerPause() override;
    void fun_newerResume() override;

private:
    CombatScreen* screen() const override;
    void ResultCallback(const CombatRewardInfo& reward);
};

} // namespace qm
