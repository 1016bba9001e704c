#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

namespace qm {

class EncounterLogic;
class LineupPicker;
struct Lineup;

/// The picker of the encounter's team: one to five of the player's cards. It is left for the encounter once the server
/// has taken the team, and stays as it was after a refusal. Its id is the ladder picker's: neither is ever kept, so
/// only one of them exists at a time. The encounter stays hidden beneath it, so that the way back finds it as it was,
/// its battle and its fragment included.
class EncounterSelectUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "LadderSelect", .tag = kTagStay};

    explicit EncounterSelectUILayer(EncounterLogic& logic);

private:
    void fun_enter(int tag) override;
    void confirm(const Lineup& lineup);

    EncounterLogic& logic_;
};

} // namespace qm
