#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>

namespace qm {

class CombatClockNode;

/// The top bar of a fight between two players: both portraits and names, and the time left. Its countdown runs by
/// the wall clock, so neither a slowed battlefield nor a stalled frame stretches it.
class PVPCombatMenuLayer : public Layer {
public:
    /// The time that a replay has.
    static constexpr int kFightSeconds = 90;

    PVPCombatMenuLayer();

    void initLayer(int ownPic, const std::string& ownName, int rivalPic, const std::string& rivalName);
    /// Does nothing while it runs. `timeEnded` is called when it reaches 0.
    void startTimer(std::function<void()> timeEnded);
    void stopScheduler();
    /// For a screen that keeps the time itself.
    void updateTime(int seconds);

private:
    void addPlayer(int pic, const std::string& name, bool rival);

    Handle<CombatClockNode> clock_;
};

} // namespace qm
