#pragma once

#include "frame/base/BaseLayer.h"
#include "game/data/battle/PVPCombatMainInfo.h"

#include <string>

namespace qm {

class PVPCombatLogic;
class PVPCombatMenuLayer;
class PVPCombatPersonLayer;
class PVPCombatResultLayer;
class PVPCombatSkillLayer;

/// The replay of a fight that the server simulated. The player only watches: nothing pauses, speeds up, skips or
/// leaves it, until its result offers the ways back. The result step runs once, whether the log or the time ran out
/// first. Every replay is a new screen, and its timers end with it.
class PVPCombatFightLayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "PVPCombatFight", .cached = true};

    explicit PVPCombatFightLayer(PVPCombatLogic& logic);

    void initCombatInfo(int ownPic, const std::string& ownName, int rivalPic, const std::string& rivalName);
    /// Keeps the reply or push that carried the fight, for the result.
    void initResultData(PvpKind kind, PvpFightReply reply);
    /// Starts the replay of the kept fight, whose result leads back to `screen`. With side 1 the player's fighters are
    /// the log's rivals, and the field is mirrored to draw them on the left.
    void initLayer(std::string screen, int result, int side);
    /// The server has settled the encounter's fight.
    void fillResult();

private:
    void addBackgrounds();
    void started();
    void timeEnded();
    void endCombat();
    void initResult();
    void after(double delay, std::function<void()> fn);
    void fun_exit(int tag) override;

    PVPCombatLogic& logic_;
    PvpKind kind_ = PvpKind::Ladder;
    PvpFightReply rData_;
    int result_ = 0;
    bool ended_ = false;

    Handle<PVPCombatPersonLayer> personLayer_;
    Handle<PVPCombatSkillLayer> skillLayer_;
    Handle<PVPCombatMenuLayer> menuLayer_;
    Handle<PVPCombatResultLayer> resultLayer_;
};

} // namespace qm
