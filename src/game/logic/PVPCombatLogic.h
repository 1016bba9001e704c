#pragma once

#include "frame/base/BaseLogic.h"
#include "game/data/battle/PVPCombatMainInfo.h"

#include <string>

namespace qm {

class PVPCombatFightLayer;

/// A fight that the server simulated, with what its replay shows around it.
struct PvpReplay {
    PvpKind kind = PvpKind::Ladder;
    PvpFightReply reply;
    /// The screen that the result leads back to.
    std::string returnType;
    int rivalPic = 0;
    std::string rivalName;
    /// 1 when the player won.
    int result = 0;
    /// 1 when the player's fighters are the log's rivals.
    int side = 0;
};

/// Makes the replays of fights that the server simulated, and settles those of the encounter.
class PVPCombatLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::PVPCOMBAT;
    Handle<PVPCombatFightLayer> layer;

    PVPCombatLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    /// Leaves the root container for the replay. False, after a toast for a fight that cannot be read, when it did not
    /// open.
    bool fun_ShowReplay(PvpReplay replay);
    /// Asks the server to book the encounter's fight before its result shows.
    SentRequest fun_ResultSend();

private:
    void ResultSettleBack();
};

} // namespace qm
