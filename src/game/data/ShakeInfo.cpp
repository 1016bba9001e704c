/*
 * Turns the encounter mode's replies into records, with `ShakeMainReply` building on the state
 * that `ShakeInfo` reads.
 */
#include "game/data/ShakeInfo.h"

#include "platform/core/Value.h"

namespace qm {

ShakeInfo ShakeInfo::read(const Value& reply) {
    // Clearing `isEmpty` marks the record as filled, even if the reply lacked every other field.
    return {.isEmpty = false,
            .winTime = reply.maybe<int>("winTime").value_or(0),
            .sumTime = reply.maybe<int>("sumTime").value_or(0),
            .shakeTime = reply.maybe<int>("shakeTime").value_or(0),
            .maxShakeTime = reply.maybe<int>("maxShakeTime").value_or(0),
            .shakeStateTime = reply.maybe<int>("shakeStateTime").value_or(0),
            .recoverTime = reply.maybe<int>("recoverTime").value_or(0),
            .shakeBuyNum = reply.maybe<int>("shakeBuyNum").value_or(0),
            .hasResult = reply.maybe<int>("hasResult").value_or(0) == 1,
            .lineupStr = reply.maybe<std::string>("shakeLineup").value_or("")};
}

ShakeMainReply ShakeMainReply::read(const Value& reply) {
    const ShakeInfo info = ShakeInfo::read(reply);
    // The outcome and the rival are required just when `hasResult` is 1; otherwise they are not
    // looked at and keep their defaults.
    if (!info.hasResult)
        return {info};
    return {info, reply.require<int>("fightResult"), reply.require<std::string>("rivalNickname")};
}

ShakeFindReply ShakeFindReply::read(const Value& reply) {
    return {reply.require<int>("status")};
}

} // namespace qm
