#pragma once

#include <string>
#include <utility>

namespace qm {

class Value;

/// The state of the encounter mode, as the server last sent it. The player-data root owns it.
struct ShakeInfo {
    /// While it is set, `main` has to go to the server.
    bool isEmpty = true;
    int winTime = 0;
    int sumTime = 0;
    /// The battles that props gave, which the server keeps apart.
    int shakeTime = 0;
    /// The battles left.
    int maxShakeTime = 0;
    /// The current winning streak.
    int shakeStateTime = 0;
    /// The purchases of a refill that are still allowed, and those made today.
    int recoverTime = 0;
    int shakeBuyNum = 0;
    /// Whether the reply told of a fight that the player has not seen.
    bool hasResult = false;
    /// The team: player card ids joined by commas.
    std::string lineupStr;

    /// With no reply: the team as the screen keeps it, without the heroes who have left since.
    void keepLineup(std::string lineup) { lineupStr = std::move(lineup); }

    /// The fields of a `main` reply; one that is missing reads as empty.
    static ShakeInfo read(const Value& reply);

    void fields(auto& field) {
        field("winTime", winTime)("sumTime", sumTime)("shakeTime", shakeTime)("maxShakeTime", maxShakeTime);
        field("shakeStateTime", shakeStateTime)("recoverTime", recoverTime)("shakeBuyNum", shakeBuyNum);
        field("hasResult", hasResult)("shakeLineup", lineupStr);
    }
};

/// A `main` reply: the record, and the fight that it may tell of. A local answer tells of none.
struct ShakeMainReply {
    ShakeInfo info;
    /// Of the fight that `hasResult` tells of: 1 when the player won.
    int fightResult = 0;
    std::string rivalNickname;

    static ShakeMainReply read(const Value& reply);
};

/// A `find` reply: whether the server is looking for a rival, or the last search is still cooling down.
struct ShakeFindReply {
    static constexpr int kCooling = 1;

    int status = 0;

    static ShakeFindReply read(const Value& reply);
};

} // namespace qm
