#pragma once

#include <string>

namespace qm {

class Value;

/// The state of the encounter mode, as the server last sent it. The player-data root owns it.
struct ShakeInfo {
    /// While it is set, the screen has to ask the server.
    bool isEmpty = true;
    int winTime = 0;
    int sumTime = 0;
    /// The action points, which props restore.
    int shakeTime = 0;
    /// The battles left.
    int maxShakeTime = 0;
    /// The current winning streak.
    int shakeStateTime = 0;
    /// The purchases of more battles that are still allowed, and those made.
    int recoverTime = 0;
    int shakeBuyNum = 0;
    /// Whether the result of a fight waits to be shown.
    bool hasResult = false;
    /// The team: player card ids joined by commas.
    std::string lineupStr;

    /// Replaces everything by the fields of a `main` reply.
    void init(const Value& reply);

    void fields(auto& field) {
        field("winTime", winTime)("sumTime", sumTime)("shakeTime", shakeTime)("maxShakeTime", maxShakeTime);
        field("shakeStateTime", shakeStateTime)("recoverTime", recoverTime)("shakeBuyNum", shakeBuyNum);
        field("hasResult", hasResult)("shakeLineup", lineupStr);
    }
};

} // namespace qm
