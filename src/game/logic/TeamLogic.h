#pragma once

#include "frame/base/BaseLogic.h"

namespace qm {

class TeamUILayer;

/// Makes the team screen, and sends the team that it shows when it is left. The handler stores an accepted team.
class TeamLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::TEAM;

    Handle<TeamUILayer> mLayer;

    TeamLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    /// The fields are `index`, `leader` and `cardIds`.
    static void sendSetLineup(const Value& fields);
    /// Has the screen's list show which team each card stands in now.
    void fun_updateTeamIndex() const;
    void fun_SetListTouch(bool enabled) const;
};

} // namespace qm
